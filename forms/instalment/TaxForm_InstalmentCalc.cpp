#include <forms/instalment/TaxForm_InstalmentCalc.h>

#include <forms/instalment/TaxData_InstalmentCalc.h>
#include <forms/instalment/ui/Ui_TaxForm_InstalmentCalc_tab1.h>
#include <forms/instalment/ui/Ui_TaxForm_InstalmentCalc_tab2.h>

DEFINE_PAGE(TaxForm_InstalmentCalc_tab1, TaxData_InstalmentCalc);
DEFINE_PAGE(TaxForm_InstalmentCalc_tab2, TaxData_InstalmentCalc);

bool TaxData_InstalmentCalc::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_InstalmentCalc_tab1, TaxForm_InstalmentCalc_tab2>(pages, this, parent);
}
