#pragma once

#include <foundation/Pages.h>

class ORVANE_EXPORT TaxForm_RC59X_e_tab1 : public BaseTaxPage
{
    Q_OBJECT
    PAGE_MEMBERS(TaxForm_RC59X_e_tab1)

public Q_SLOTS:
    /// Asks the host to fill in the representative.
    void onCopyPref();
};
