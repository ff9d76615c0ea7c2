#pragma once

#include <forms/t1135/PartB.h>
#include <foundation/FormFields.h>
#include <framework/Xml.h>

/// T1135, Foreign Income Verification Statement. It is filed as XML, and the checks and the XML rely on a calculation before them.
class ORVANE_EXPORT TaxData_T1135New : public CTaxData_Form
{
public:
    enum ClaimType { Individual, Corporation, Trust, Partnership, ClaimTypeCount };
    enum TotalCost { Under250k, From250k, TotalCostCount };
    enum FilingStatus { NotFiled, Filed, Amended, AmendedAndRefiled, FilingStatusCount };
    /// What `GetFormDataByFieldNum` can give.
    enum FilingItem { TaxYear = 995, FilingName, PeriodEnd, PeriodStart, FilingNumber, ConfirmationCode };

    /// The partnership codes, from 1, which `fld_PtnrType` holds less 1.
    static constexpr int partnershipCodes = 3;
    /// The code that `isClaimType` accepts for every filer.
    static constexpr int anyClaimType = 100;

    TaxData_T1135New();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void ChangeToNewYearData(bool startAfresh) override;
    EntityEntry* deduceEntity() override;
    int Calculate() override;
    /// Checks everything, whatever the mode.
    int Validate(unsigned char mode, std::list<CString>& messages) override;

    bool isIndividual() const;
    bool isCorp() const;
    bool isTrust() const;
    bool isPartnership() const;
    /// `code` is one `EntityEntry::Type`, not a set of them, or `anyClaimType`.
    bool isClaimType(int code) const;
    bool isPartAFilled() const;
    /// Whether any row has a name.
    bool isPartBFilled() const;

    int getTaxYear() const;
    void getBusiNumber(CString& number) const;
    void getPtnrNumber(CString& number) const;
    void getFilingNumber(CString& number) const;
    /// Leaves `name` alone unless the filer is a corporation or a partnership.
    void getFilingName(CString& name) const;
    /// Returns 1 for a `FilingItem` and otherwise 0. Leaves `text` alone when there is nothing to give.
    int GetFormDataByFieldNum(int number, CString& text, double&) const;

    /// Appends the expansion of the template `vars["t1135part2"]`, the property, and the expansion of `vars["t1135part3"]`. The values
    /// for the first are added to `vars`. Returns 0, or the result of the expansion that failed.
    int getT1135XMLContent(CString& out, TemplateVars& vars) const;
    int getT1135XMLContentPartA(CString& out) const;
    int getT1135XMLContentPartB(CString& out) const;

    void _fillNonResiCorpSharesArray();
    /// The cells of category 2, by row and column: name, country, maximum, year end, income, gain.
    std::array<std::array<CField*, 6>, t1135::shares.rowCount> m_nonResiCorpSharesArray{};

    FIELD(fld_Currency, text(3));     // the code of fld_iCurrency
    FIELD(fld_iCurrency, currency()); // functional currency
    FIELD(fld_Amended, tick());

    // Identification
    FIELD(fld_ClaimType, choice(ClaimTypeCount)); // a ClaimType
    FIELD(fld_firstname, text(80));
    FIELD(fld_lastname, text(80));
    FIELD(fld_initial, text(10));
    FIELD(fld_SIN, insuranceNumber(20));
    FIELD(fld_CorpName, text(175));
    FIELD(fld_BN1, text(9)); // business number, before "RC"
    FIELD(fld_BN2, text(4)); // and after it
    FIELD(fld_trust_name, text(125));
    FIELD(fld_trust_number, text(9));
    FIELD(fld_PtnrName, text(175));
    FIELD(fld_PtnrType, choice(partnershipCodes)); // partnership code, less 1
    FIELD(fld_PN1, text(9));                       // partnership's account number, before "RZ"
    FIELD(fld_PN2, text(4));                       // and after it
    FIELD(fld_IndividualCode, yesNo());            // was the individual or the spouse self-employed?
    FIELD(fld_addr_num, text(20));
    FIELD(fld_addr, text(160));
    FIELD(fld_city, text(80));
    FIELD(fld_prov, text(40)); // the name of fld_iProv
    FIELD(fld_iProv, province({.since = 0x1014E}));
    FIELD(fld_postcode, text(20));
    FIELD(fld_country, text(3));
    FIELD(fld_foryear, text(10)); // on no page
    FIELD(fld_fromdate, periodDate());
    FIELD(fld_todate, periodDate());
    FIELD(fld_chk_less250k, choice(TotalCostCount)); // a TotalCost

    // Part A, the simplified reporting method
    FIELD(fld_ChkFunds, tick());
    FIELD(fld_ChkShares, tick());
    FIELD(fld_ChkIndebtedness, tick());
    FIELD(fld_ChkInterests, tick());
    FIELD(fld_ChkReal, tick());
    FIELD(fld_ChkOther, tick());
    FIELD(fld_ChkCanDealer, tick());
    FIELD(fld_PartACountry_1, text(120));
    FIELD(fld_PartACountry_2, text(120));
    FIELD(fld_PartACountry_3, text(120));
    FIELD(fld_PartAIncome, amount());
    FIELD(fld_PartAGain, entered());
    FIELD(fld_bSubjectExclusion, tick()); // on no page

    // Part B, the detailed reporting method
    std::array<t1135::PropertyTable, t1135::categories.size()> partB =
        onePer(t1135::categories, [this](const t1135::Category* category) { return t1135::PropertyTable(*this, *category); });

    // Certification and preparer
    FIELD(fld_Cert_FirstName, text(80));
    FIELD(fld_Cert_LastName, text(80));
    FIELD(fld_PrintName, text(160)); // the two joined
    FIELD(fld_PreparerName, text(80));
    FIELD(fld_Position, text(80)); // the certifier's
    FIELD(fld_PreparerAddr1, text(80));
    FIELD(fld_PreparerAddr2, text(80));
    FIELD(fld_Phone, text(20)); // the certifier's
    FIELD(fld_date, date());    // of the certification
    FIELD(fld_PreparerPostcode, text(20));
    FIELD(fld_PreparerPhone, text(20));

    // The outcome of filing
    FIELD(fld_FilingDate, text(40));
    FIELD(fld_FilingStatus, choice(FilingStatusCount)); // a FilingStatus
    FIELD(fld_ConfirmCode, text(20));

    bool m_bFilingStatusEditable = false; ///< set by the host, to let the user choose the filing status
};
