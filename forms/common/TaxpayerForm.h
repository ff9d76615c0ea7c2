#pragma once

#include <foundation/FormFields.h>

/// The base of T183 and T185, which both open with the taxpayer's name and address and both keep their amounts in a new year.
class ORVANE_EXPORT TaxpayerForm : public CTaxData_Form
{
public:
    void ChangeToNewYearData(bool startAfresh) override;

    FIELD(fld_TaxYearPrint, text(10));   // on no page
    FIELD(fld_fn, text(40));             // first name, from the host
    FIELD(fld_ln, text(40));             // last name, from the host
    FIELD(fld_SIN, insuranceNumber(10)); // from the host
    FIELD(fld_POBox, text(80));
    FIELD(fld_RR, text(80)); // rural route
    FIELD(fld_mailaddr, text(80));
    FIELD(fld_city, text(80));
    FIELD(fld_postcode, text(8));
    FIELD(fld_prov, province());

protected:
    explicit TaxpayerForm(ENUMTYPE_FORM number) : CTaxData_Form(number) {}
};
