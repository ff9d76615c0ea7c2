/*
 * Ties the form's single page to its data class and appends it to the caller's list.
 */
#include <forms/t5004/TaxForm_T5004.h>

#include <forms/t5004/TaxData_T5004.h>
#include <forms/t5004/ui/Ui_TaxForm_T5004_tab1.h>

DEFINE_PAGE(TaxForm_T5004_tab1, TaxData_T5004);

bool TaxData_T5004::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T5004_tab1>(pages, this, parent);
}
