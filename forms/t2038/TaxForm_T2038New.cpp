/*
 * Binds the three page classes to the form's data and hands them to the host in the order of the
 * printed parts: A and B, C and D, then E and F.
 */
#include <forms/t2038/TaxForm_T2038New.h>

#include <forms/t2038/TaxData_T2038New.h>
#include <forms/t2038/ui/Ui_TaxForm_T2038New_tab1.h>
#include <forms/t2038/ui/Ui_TaxForm_T2038New_tab2.h>
#include <forms/t2038/ui/Ui_TaxForm_T2038New_tab3.h>

DEFINE_PAGE(TaxForm_T2038New_tab1, TaxData_T2038New);
DEFINE_PAGE(TaxForm_T2038New_tab2, TaxData_T2038New);
DEFINE_PAGE(TaxForm_T2038New_tab3, TaxData_T2038New);

bool TaxData_T2038New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T2038New_tab1, TaxForm_T2038New_tab2, TaxForm_T2038New_tab3>(pages, this, parent);
}
