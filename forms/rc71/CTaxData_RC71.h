#pragma once

#include <foundation/FormFields.h>

/// RC71, Statement of Discounting Transaction: what a discounter pays a client for the client's refund.
class ORVANE_EXPORT CTaxData_RC71 : public CTaxData_Form
{
public:
    /// The signature time starts at now.
    CTaxData_RC71();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    /// Writes in mode 1 alone.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block) override;
    int Calculate01();
    /// Box A alone.
    int CalculateF6505();

    FIELD(fld_year, text(8)); // for printing

    // The discounter
    FIELD(fld_name, text(120));
    FIELD(fld_discounter_name, text(120)); // the same, for printing
    FIELD(fld_code, text(80));
    FIELD(fld_addr, text(120));
    FIELD(fld_proprietorname, text(80));
    FIELD(fld_addr2, text(120));
    FIELD(fld_phone, phone(80));

    // The client, from the host
    FIELD(fld_fn, text(40));
    FIELD(fld_ln, text(40));
    FIELD(fld_SIN, insuranceNumber(10));
    FIELD(fld_clientaddr, text(128));
    FIELD(fld_clientphone, text(16));

    // The transaction
    FIELD(fld_6505_orig, computed());           // estimated refund before the adjustment, from the host
    FIELD(fld_6505_c1, amount());               // always 0, and on no page
    FIELD(fld_6505_d1, amount());               // adjustment
    FIELD(fld_6505, computed(6505));            // box A, estimated refund
    FIELD(fld_085part, computed());             // box B i
    FIELD(fld_095part, computed());             // box B ii
    FIELD(fld_b, computed());                   // box B, the least that must be paid
    FIELD(fld_overwrite_6507, overwriteTick()); // keeps the user's box C, between B and A
    FIELD(fld_6507, amount(6507));              // box C, owed to the client
    FIELD(fld_gst, amount());
    FIELD(fld_hst, amount());
    FIELD(fld_qst, amount());
    FIELD(fld_pst, amount());
    FIELD(fld_d, computed()); // box D, sales taxes
    FIELD(fld_e, amount());   // box E, payable to the client
    FIELD(fld_f, computed()); // box F, cost to the client

    // The certifications
    FIELD(fld_discounter_location, text(120));
    FIELD(fld_discounter_date, date());
    FIELD(fld_client_name, text(120));
    FIELD(fld_ws_bESigned, tick());
    FIELD(fld_ws_ESignedDate, dateTime());      // line 65090
    FIELD(fld_ws_ESignedReturnReqID, text(32)); // the host's id of its signature request
    FIELD(fld_printSignDate, text(8));
    FIELD(fld_printSignTime, text(6));
};
