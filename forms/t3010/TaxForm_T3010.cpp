/*
 * Builds the eight pages of the T3010 form for a TaxData_T3010 object and adds them to the
 * caller's list. The page classes are bound here to that data class, and the Ui header of the same
 * tab lays out each one.
 */
#include <forms/t3010/TaxForm_T3010.h>

#include <forms/t3010/TaxData_T3010.h>
#include <forms/t3010/ui/Ui_TaxForm_T3010_tab1.h>
#include <forms/t3010/ui/Ui_TaxForm_T3010_tab2.h>
#include <forms/t3010/ui/Ui_TaxForm_T3010_tab3.h>
#include <forms/t3010/ui/Ui_TaxForm_T3010_tab4.h>
#include <forms/t3010/ui/Ui_TaxForm_T3010_tab5.h>
#include <forms/t3010/ui/Ui_TaxForm_T3010_tab6.h>
#include <forms/t3010/ui/Ui_TaxForm_T3010_tab7.h>
#include <forms/t3010/ui/Ui_TaxForm_T3010_tab8.h>

DEFINE_PAGE(TaxForm_T3010_tab1, TaxData_T3010);
DEFINE_PAGE(TaxForm_T3010_tab2, TaxData_T3010);
DEFINE_PAGE(TaxForm_T3010_tab3, TaxData_T3010);
DEFINE_PAGE(TaxForm_T3010_tab4, TaxData_T3010);
DEFINE_PAGE(TaxForm_T3010_tab5, TaxData_T3010);
DEFINE_PAGE(TaxForm_T3010_tab6, TaxData_T3010);
DEFINE_PAGE(TaxForm_T3010_tab7, TaxData_T3010);
DEFINE_PAGE(TaxForm_T3010_tab8, TaxData_T3010);

bool TaxData_T3010::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    // A further tab needs an entry here as well as its DECLARE_PAGE and DEFINE_PAGE lines.
    return appendPages<TaxForm_T3010_tab1, TaxForm_T3010_tab2, TaxForm_T3010_tab3, TaxForm_T3010_tab4, TaxForm_T3010_tab5,
                       TaxForm_T3010_tab6, TaxForm_T3010_tab7, TaxForm_T3010_tab8>(pages, this, parent);
}
