/*
 * Declares the RC71 page, whose two slots ask the host about the signature.
 */
#pragma once

#include <foundation/Pages.h>

class ORVANE_EXPORT TaxForm_RC71_tab1 : public BaseTaxPage
{
    Q_OBJECT
    PAGE_MEMBERS(TaxForm_RC71_tab1)

private Q_SLOTS:
    void OnClickedReqESign();
    void OnClickedGetESignTime();
};
