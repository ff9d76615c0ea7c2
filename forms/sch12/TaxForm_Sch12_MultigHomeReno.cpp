/*
 * Ties the Schedule 12 data to its single page and adds that page to the list when getUIPages is
 * called.
 */
#include <forms/sch12/TaxForm_Sch12_MultigHomeReno.h>

#include <forms/sch12/TaxData_Sch12_MultigHomeReno.h>
#include <forms/sch12/ui/Ui_TaxForm_Sch12_MultigHomeReno_tab1.h>

DEFINE_PAGE(TaxForm_Sch12_MultigHomeReno_tab1, TaxData_Sch12_MultigHomeReno);

bool TaxData_Sch12_MultigHomeReno::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_Sch12_MultigHomeReno_tab1>(pages, this, parent);
}
