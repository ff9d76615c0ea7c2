/*
 * Ties the T746 page to its data class and adds it to the caller's list of pages.
 */
#include <forms/t746/TaxForm_T746New.h>

#include <forms/t746/TaxData_T746New.h>
#include <forms/t746/ui/Ui_TaxForm_T746New_tab1.h>

DEFINE_PAGE(TaxForm_T746New_tab1, TaxData_T746New);

bool TaxData_T746New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T746New_tab1>(pages, this, parent);
}
