/*
 * Ties both pages to the one data class and adds them in printed order, so they show the same
 * form's fields.
 */
#include <forms/t936/TaxForm_T936New.h>

#include <forms/t936/TaxData_T936New.h>
#include <forms/t936/ui/Ui_TaxForm_T936New_tab1.h>
#include <forms/t936/ui/Ui_TaxForm_T936New_tab2.h>

DEFINE_PAGE(TaxForm_T936New_tab1, TaxData_T936New);
DEFINE_PAGE(TaxForm_T936New_tab2, TaxData_T936New);

bool TaxData_T936New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T936New_tab1, TaxForm_T936New_tab2>(pages, this, parent);
}
