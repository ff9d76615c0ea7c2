#pragma once

#include <forms/common/BusinessConsent.h>
#include <foundation/FormFields.h>

/// RC59X, Cancel Business Consent: a business withdraws authorizations that it gave.
class ORVANE_EXPORT TaxData_RC59X_e : public CTaxData_Form
{
public:
    /// Options A to D: what is cancelled.
    enum Option { Everything, OneRepresentative, OneAccount, OneRepresentativeForOneAccount, OptionCount };

    TaxData_RC59X_e();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    EntityEntry* deduceEntity() override;
    /// Fills the print lines, which no page shows.
    int Calculate() override;
    /// Returns the size of the list, with the messages that it already held.
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    /// Appends the cancellation's elements, without an envelope. The program accounts of options C and D are not among them.
    int getXMLContent(CString& out) const;

    // Part 1, the business
    FIELD(fld_BusiName, text(200));
    FIELD(fld_BusiNum, text(20));

    // Part 2, the cancellation
    FIELD(fld_Part4Cancel, choice(OptionCount)); // an Option
    FIELD(fld_Part4CProgID, text(6));            // the account of option C
    FIELD(fld_Part4CRefNum, text(8));
    FIELD(fld_Part4DProgID, text(6)); // the account of option D
    FIELD(fld_Part4DRefNum, text(8));
    FIELD(fld_Part4RepID, text(20));
    FIELD(fld_Part4PersonName, text(80));
    FIELD(fld_Part4GroupID, text(20)); // without its leading "G"
    FIELD(fld_Part4GroupName, text(80));
    FIELD(fld_Part4BN, text(20));
    FIELD(fld_Part4FirmName, text(200));

    // The print lines; only the first is ever filled
    FIELD(fld_Part3AuthPrint_1, text(80));
    FIELD(fld_Part3AuthPrint_2, text(80));
    FIELD(fld_Part3AuthPrint_3, text(80));
    FIELD(fld_Part3AuthPrint_4, text(80));

    FIELD(fld_approve_code, text(10)); // recorded by the host

    // Part 3, the signer
    FIELD(fld_Part5FirstName, text(80));
    FIELD(fld_Part5LastName, text(80));
    FIELD(fld_Part5Phone, phone(20));
    FIELD(fld_Part5SignDate, date());

private:
    businessConsent::Representative representative() const;
    bool needsRepresentative() const;
};
