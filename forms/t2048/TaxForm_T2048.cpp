/*
 * Ties the three T2048 pages to TaxData_T2048, which getUIPages passes to them as this; the order
 * of the template arguments lists the tabs from first to last.
 */
#include <forms/t2048/TaxForm_T2048.h>

#include <forms/t2048/TaxData_T2048.h>
#include <forms/t2048/ui/Ui_TaxForm_T2048_tab1.h>
#include <forms/t2048/ui/Ui_TaxForm_T2048_tab2.h>
#include <forms/t2048/ui/Ui_TaxForm_T2048_tab3.h>

DEFINE_PAGE(TaxForm_T2048_tab1, TaxData_T2048);
DEFINE_PAGE(TaxForm_T2048_tab2, TaxData_T2048);
DEFINE_PAGE(TaxForm_T2048_tab3, TaxData_T2048);

bool TaxData_T2048::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T2048_tab1, TaxForm_T2048_tab2, TaxForm_T2048_tab3>(pages, this, parent);
}
