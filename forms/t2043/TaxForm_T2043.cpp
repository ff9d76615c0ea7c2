/*
 * Ties the form's two pages to its data and appends them in order, Parts 1 to 4 before Part 5.
 */
#include <forms/t2043/TaxForm_T2043.h>

#include <forms/t2043/TaxData_T2043.h>
#include <forms/t2043/ui/Ui_TaxForm_T2043_tab1.h>
#include <forms/t2043/ui/Ui_TaxForm_T2043_tab2.h>

DEFINE_PAGE(TaxForm_T2043_tab1, TaxData_T2043);
DEFINE_PAGE(TaxForm_T2043_tab2, TaxData_T2043);

bool TaxData_T2043::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T2043_tab1, TaxForm_T2043_tab2>(pages, this, parent);
}
