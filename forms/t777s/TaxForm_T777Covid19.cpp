/*
 * Ties the page to its data class and gives the form its single page, with the form as data.
 */
#include <forms/t777s/TaxForm_T777Covid19.h>

#include <forms/t777s/TaxData_T777Covid19.h>
#include <forms/t777s/ui/Ui_TaxForm_T777Covid19_tab1.h>

DEFINE_PAGE(TaxForm_T777Covid19_tab1, TaxData_T777Covid19);

bool TaxData_T777Covid19::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T777Covid19_tab1>(pages, this, parent);
}
