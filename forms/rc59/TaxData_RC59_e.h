#pragma once

#include <forms/common/BusinessConsent.h>
#include <foundation/FormFields.h>

/// RC59, Business Consent for Online Access: a business authorizes one representative.
class ORVANE_EXPORT TaxData_RC59_e : public CTaxData_Form
{
public:
    static constexpr int accountCount = 4;

    enum Level { Disclose, DiscloseAndChange, Delegate, LevelCount };

    struct ProgramAccount : FieldRow
    {
        ROW_FIELD(program, "fld_Part3ProgID_%1", text(2));       // such as RT
        ROW_FIELD(reference, "fld_Part3ProgRefNum_%1", text(4)); // such as 0001
        ROW_FIELD(printLine, "fld_Part3AuthPrint_%1", text(60));

        bool isListed() const { return !program.IsEmptyIfRemoveBlank(); }
    };

    TaxData_RC59_e();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    EntityEntry* deduceEntity() override;
    /// Fills the print lines, which no page shows.
    int Calculate() override;
    /// Returns the size of the list, with the messages that it already held.
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    /// Appends the consent's elements, without an envelope.
    int getXMLContent(CString& out) const;
    /// The element for a value of `fld_Part3AuthLevel`.
    CString getAuthLevel(int level) const;
    /// The element for one account; empty without a program identifier.
    CString getProgAccountPart(const CStringField& program, const CStringField& reference) const;

    FIELD(fld_RepIDPrnt, text(20));    // print line
    FIELD(fld_RepNamePrnt, text(120)); // print line

    // Part 1, the business
    FIELD(fld_BusiName, text(200));
    FIELD(fld_BusiNum, text(20));
    FIELD(fld_BusiPhone, phone(20));

    // Part 2, the representative
    FIELD(fld_Auth2RepID, text(20));
    FIELD(fld_Auth2PersonName, text(20));
    FIELD(fld_Auth2GroupID, text(20));
    FIELD(fld_Auth2GroupName, text(20));
    FIELD(fld_Auth2BN, text(20));
    FIELD(fld_Auth2FirmName, text(20));
    FIELD(fld_RepPhone, phone(20));

    // Part 3, the authorization
    FIELD(fld_Part3AuthLevel, choice(LevelCount)); // a Level
    FIELD(fld_Part3AuthLevelExpDate, date());
    FIELD(fld_Part3AuthI, tick());  // (i), all program accounts
    FIELD(fld_Part3AuthII, tick()); // (ii), only those listed
    std::array<ProgramAccount, accountCount> accounts = numberedRows<ProgramAccount, accountCount>(*this);

    FIELD(fld_approve_code, text(10)); // recorded by the host

    // Part 4, the signer
    FIELD(fld_Part5FirstName, text(80));
    FIELD(fld_Part5LastName, text(80));
    FIELD(fld_Part5Phone, phone(20));
    FIELD(fld_Part5SignDate, date()); // today, in a new form

    FIELD(fld_FilingStatus, text(256)); // recorded by the host

private:
    businessConsent::Representative representative() const;
    bool expiresAfterToday() const;
};
