/*
 * Ties the RC71 to the shared signing steps: the two event ids select the requests it answers, and
 * the constructor adds three values to those that the base classes supply.
 */
#pragma once

#include <forms/rc71/CTaxData_RC71.h>
#include <host/drivers/FilingDriver.h>

class RC71Driver : public SigningDriver<CTaxData_RC71, EventByEventID::RC71RequestSignature, EventByEventID::RC71FetchSignature>
{
public:
    RC71Driver()
    {
        supply(m_form.fld_6505_orig, "Estimated refund before adjustment");
        supply(m_form.fld_clientaddr, "Client's current address");
        supply(m_form.fld_clientphone, "Client's telephone number");
    }
};
