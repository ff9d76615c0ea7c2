/*
 * Ties the T1212 page class to its data class and adds that page to a list.
 */
#include <forms/t1212/TaxForm_T1212New.h>

#include <forms/t1212/TaxData_T1212New.h>
#include <forms/t1212/ui/Ui_TaxForm_T1212New_tab1.h>

DEFINE_PAGE(TaxForm_T1212New_tab1, TaxData_T1212New);

bool TaxData_T1212New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1212New_tab1>(pages, this, parent);
}
