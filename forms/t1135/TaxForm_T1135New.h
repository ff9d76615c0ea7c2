#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T1135New_tab1);
DECLARE_PAGE(TaxForm_T1135New_tab2);

class ORVANE_EXPORT TaxForm_T1135New_tab3 : public BaseTaxPage
{
    Q_OBJECT
    PAGE_MEMBERS(TaxForm_T1135New_tab3)

public:
    /// Also opens or locks the filing status, as the host now wants it.
    void GetDataFromDoc() override;
};
