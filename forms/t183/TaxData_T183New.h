#pragma once

#include <forms/common/TaxpayerForm.h>

/// T183, Information Return for Electronic Filing: the declaration by which a taxpayer lets an electronic filer send the return.
class ORVANE_EXPORT TaxData_T183New : public TaxpayerForm
{
public:
    enum ContactMethod : int { ContactPreparer = 0, ContactClient = 1, ContactMethodCount };

    TaxData_T183New();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    /// Drops the control number and the signature, and moves the authorization's expiry on by a year.
    void ChangeToNewYearData(bool startAfresh) override;
    /// Loading brings the contact methods and the control number of older data into range.
    void Serialize(unsigned int version, const CString& name, MyDataStream& stream) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    int Calculate01();
    /// Sets `number` to the document control number: the tax year's last two digits, then the first six characters of Part D.
    void getDCN(CString& number) const;
    /// As of the last calculation.
    bool hasSignDate() const;

    // Part B, from the host
    FIELD(fld_150, computed(150)); // total income, line 15000
    FIELD(fld_484, amount(484));   // refund, line 48400
    FIELD(fld_260, computed(260)); // taxable income, line 26000
    FIELD(fld_350, computed(350)); // federal non-refundable tax credits, line 35000
    FIELD(fld_485, computed(485)); // balance owing, line 48500

    // Part C and the authorization
    FIELD(fld_efiler, text(160));
    FIELD(fld_efilenum, text(5));
    FIELD(fld_repID, text(7));
    FIELD(fld_represent, tick()); // the filer may act as representative
    FIELD(fld_expirydate, periodDate());
    FIELD(fld_contactmethod, choice(ContactMethodCount));      // a ContactMethod, before assessment
    FIELD(fld_contactmethod_post, choice(ContactMethodCount)); // a ContactMethod, after it

    // Part D
    FIELD(fld_controlnum, text(6)); // without the year's two digits
    FIELD(fld_DCNPrint, text(85));  // e-filer number and control number, for printing

    // Part E
    FIELD(fld_SignedFlag, tick()); // already registered for online mail
    FIELD(fld_SignupFlag, tick()); // gives an email address for online mail
    FIELD(fld_email, text(120));
    FIELD(fld_MailFlag, tick()); // paper notices

    // Part F
    FIELD(fld_LegalRepName2, text(120));
    FIELD(fld_ws_bESigned, tick());
    FIELD(fld_ws_ESignedDate, dateTime());
    FIELD(fld_ws_ESignedReturnReqID, text(32)); // the host's id of its signature request
    FIELD(fld_printSignDate, text(8));
    FIELD(fld_printSignTime, text(6));

    // Set by the host
    bool m_bTaxYearPrintR = false; ///< prints an "R" after the tax year
    int m_nDCNSequence = 0;        ///< the number that "Auto DCN(3)" puts into the control number
    bool m_bHostFlag = false;      ///< this and the two texts are the host's own: the form never reads them
    CString m_strHostText1;
    CString m_strHostText2;
    /// The one electronic filer number that is exempt from all checks: while Part C holds it, whatever its case and the blanks around
    /// it, `Validate` reports nothing, however incomplete the form. Empty means that no number is exempt.
    CString m_strExemptEfilerNumber = "Q9087";
};
