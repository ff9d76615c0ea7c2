/*
 * Defines the two T1044 pages over TaxData_T1044; getUIPages hands them to the caller's list, tab1
 * ahead of tab2.
 */
#include <forms/t1044/TaxForm_T1044.h>

#include <forms/t1044/TaxData_T1044.h>
#include <forms/t1044/ui/Ui_TaxForm_T1044_tab1.h>
#include <forms/t1044/ui/Ui_TaxForm_T1044_tab2.h>

DEFINE_PAGE(TaxForm_T1044_tab1, TaxData_T1044);
DEFINE_PAGE(TaxForm_T1044_tab2, TaxData_T1044);

bool TaxData_T1044::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1044_tab1, TaxForm_T1044_tab2>(pages, this, parent);
}
