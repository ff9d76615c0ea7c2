#pragma once

#include <forms/common/TaxpayerForm.h>

/// T185, the agreement to one pre-authorized debit of the taxpayer's account. It is sent apart from the return, so the return's
/// `Validate` finds nothing here: its checks are in `ValidatePAD`.
class ORVANE_EXPORT TaxData_T185 : public TaxpayerForm
{
public:
    TaxData_T185();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    /// Drops the three dates and the submission's message.
    void ChangeToNewYearData(bool startAfresh) override;
    int Calculate() override;
    /// Appends one message per problem with the debit, and returns their number.
    int ValidatePAD(unsigned char mode, std::list<CString>& messages) const;
    /// Sets `detail` to a sentence that sums up the debit.
    void getPADDetailString(CString& detail) const;
    /// Appends the debit's XML element to `out`, and sets `detail` as above. Returns 0 on success.
    int getT185PadXMLContent(CString& out, CString& detail) const;
    bool hasSignDate() const;

    // Part B
    FIELD(fld_pad_LegalRep, text(80));
    FIELD(fld_pad_date1, date()); // signed
    FIELD(fld_pad_date2, date()); // to be withdrawn
    FIELD(fld_pad_amount, amount());
    FIELD(fld_pad_amount_overwrite, tick()); // only kept, like the amount into a new year: the cap applies either way
    FIELD(fld_pad_branch, digits(6));
    FIELD(fld_pad_bank, digits(3));
    FIELD(fld_pad_acct, digits(12));

    // The outcome of the submission, from the host and on no page
    FIELD(fld_pad_code, text(20));
    FIELD(fld_pad_msg, text(160));
    FIELD(fld_pad_datetime, date());

    // Part C
    FIELD(fld_efiler, text(160));
    FIELD(fld_efilenum, text(20));

    // The host's own: the form never reads them
    CString m_strHostText1;
    CString m_strHostText2;
};
