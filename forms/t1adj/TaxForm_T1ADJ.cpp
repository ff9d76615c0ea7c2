/*
 * Ties the T1ADJ page to its data class, which offers it as its only page.
 */
#include <forms/t1adj/TaxForm_T1ADJ.h>

#include <forms/t1adj/CTaxData_T1ADJ.h>
#include <forms/t1adj/ui/Ui_TaxForm_T1ADJ_tab1.h>

DEFINE_PAGE(TaxForm_T1ADJ_tab1, CTaxData_T1ADJ);

bool CTaxData_T1ADJ::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1ADJ_tab1>(pages, this, parent);
}
