/*
 * Ties the Schedule 15 data to its three pages and adds them together. All three are given the
 * same data object, so an entry on one can change results on another.
 */
#include <forms/sch15/TaxForm_Sch15.h>

#include <forms/sch15/TaxData_Sch15.h>
#include <forms/sch15/ui/Ui_TaxForm_Sch15_tab1.h>
#include <forms/sch15/ui/Ui_TaxForm_Sch15_tab2.h>
#include <forms/sch15/ui/Ui_TaxForm_Sch15_tab3.h>

DEFINE_PAGE(TaxForm_Sch15_tab1, TaxData_Sch15);
DEFINE_PAGE(TaxForm_Sch15_tab2, TaxData_Sch15);
DEFINE_PAGE(TaxForm_Sch15_tab3, TaxData_Sch15);

bool TaxData_Sch15::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_Sch15_tab1, TaxForm_Sch15_tab2, TaxForm_Sch15_tab3>(pages, this, parent);
}
