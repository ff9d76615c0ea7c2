#pragma once

#include <foundation/FormFields.h>

/// T1248 Schedule D, Your Residency Status: one answer, which decides whether the return may be filed electronically.
class ORVANE_EXPORT TaxData_T1248SchD : public CTaxData_Form
{
public:
    /// In the order of the page's buttons. The numbers printed beside them are others.
    enum Residency { NonResident, DeemedNonResident, FactualResident, NotApplicable, ResidencyCount };

    TaxData_T1248SchD();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    /// Older data versions number the answers in other orders: the data has its version's number, and the field today's.
    void Serialize(unsigned int version, const CString& name, MyDataStream& stream) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    /// Answers an unanswered schedule with "not applicable".
    int setDefaultOptionIfNotSet();
    /// An unanswered schedule does not stand in the way.
    bool isEligibleForNetFile() const;
    bool isEligibleForEFile() const;
    bool isFactualResident() const;

    // Hosts call these two, but there is nothing to calculate, nor to check against the return.
    int Calculate01();
    int ValidateWithT1(unsigned char, CString&, bool, bool, bool, bool) const;

    FIELD(fld_17700, choice(ResidencyCount, 17700)); // a Residency
};
