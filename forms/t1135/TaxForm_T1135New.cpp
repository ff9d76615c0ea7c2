/*
 * Ties the three pages to TaxData_T1135New and lets getUIPages append them to the caller's list,
 * with the pages named in the order of the form's sections.
 */
#include <forms/t1135/TaxForm_T1135New.h>

#include <forms/t1135/TaxData_T1135New.h>
#include <forms/t1135/ui/Ui_TaxForm_T1135New_tab1.h>
#include <forms/t1135/ui/Ui_TaxForm_T1135New_tab2.h>
#include <forms/t1135/ui/Ui_TaxForm_T1135New_tab3.h>

DEFINE_PAGE(TaxForm_T1135New_tab1, TaxData_T1135New);
DEFINE_PAGE(TaxForm_T1135New_tab2, TaxData_T1135New);
DEFINE_PAGE(TaxForm_T1135New_tab3, TaxData_T1135New);

bool TaxData_T1135New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1135New_tab1, TaxForm_T1135New_tab2, TaxForm_T1135New_tab3>(pages, this, parent);
}
