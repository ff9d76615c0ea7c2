/*
 * Ties the Schedule D page class to its data class and adds that page to a list.
 */
#include <forms/t1248schd/TaxForm_T1248SchD.h>

#include <forms/t1248schd/TaxData_T1248SchD.h>
#include <forms/t1248schd/ui/Ui_TaxForm_T1248SchD_tab1.h>

DEFINE_PAGE(TaxForm_T1248SchD_tab1, TaxData_T1248SchD);

bool TaxData_T1248SchD::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1248SchD_tab1>(pages, this, parent);
}
