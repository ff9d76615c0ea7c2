/*
 * Ties the T185 page to its data class, which offers it as its only page.
 */
#include <forms/t185/TaxForm_T185.h>

#include <forms/t185/TaxData_T185.h>
#include <forms/t185/ui/Ui_TaxForm_T185_tab1.h>

DEFINE_PAGE(TaxForm_T185_tab1, TaxData_T185);

bool TaxData_T185::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T185_tab1>(pages, this, parent);
}
