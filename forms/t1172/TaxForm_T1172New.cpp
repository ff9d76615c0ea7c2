/*
 * Ties the T1172 page class to its data class and lets the form add that page to a list.
 */
#include <forms/t1172/TaxForm_T1172New.h>

#include <forms/t1172/TaxData_T1172New.h>
#include <forms/t1172/ui/Ui_TaxForm_T1172New_tab1.h>

DEFINE_PAGE(TaxForm_T1172New_tab1, TaxData_T1172New);

bool TaxData_T1172New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1172New_tab1>(pages, this, parent);
}
