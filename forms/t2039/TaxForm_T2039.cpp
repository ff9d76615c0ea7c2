/*
 * Binds the form's single page to its data class and hands it to the host.
 */
#include <forms/t2039/TaxForm_T2039.h>

#include <forms/t2039/TaxData_T2039.h>
#include <forms/t2039/ui/Ui_TaxForm_T2039_tab1.h>

DEFINE_PAGE(TaxForm_T2039_tab1, TaxData_T2039);

bool TaxData_T2039::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T2039_tab1>(pages, this, parent);
}
