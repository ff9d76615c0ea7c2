/*
 * Ties the single T2205 page to CTaxData_T2205 and supplies it through getUIPages.
 */
#include <forms/t2205/TaxForm_T2205.h>

#include <forms/t2205/CTaxData_T2205.h>
#include <forms/t2205/ui/Ui_TaxForm_T2205_tab1.h>

DEFINE_PAGE(TaxForm_T2205_tab1, CTaxData_T2205);

bool CTaxData_T2205::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T2205_tab1>(pages, this, parent);
}
