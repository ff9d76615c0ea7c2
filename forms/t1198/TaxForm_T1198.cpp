/*
 * Ties the T1198 page class to its data class and adds that page to a list.
 */
#include <forms/t1198/TaxForm_T1198.h>

#include <forms/t1198/TaxData_T1198.h>
#include <forms/t1198/ui/Ui_TaxForm_T1198_tab1.h>

DEFINE_PAGE(TaxForm_T1198_tab1, TaxData_T1198);

bool TaxData_T1198::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1198_tab1>(pages, this, parent);
}
