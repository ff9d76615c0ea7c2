#pragma once

#include <foundation/FormFields.h>

/// T1212, Statement of Deferred Security Options Benefits: one balance that runs from year to year.
class ORVANE_EXPORT TaxData_T1212New : public CTaxData_Form
{
public:
    TaxData_T1212New();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    /// True while there is a balance to carry.
    bool ShouldBeImported(unsigned char mode, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool startAfresh) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block) override;
    int Calculate01();
    /// One half of line 2, for line 67910 of the return.
    double getF67910() const;

    FIELD(fld_1, amount(1));                                            // line 1, opening balance
    FIELD(fld_65210, entered(65210, {.flagged = true, .filed = true})); // line 2, benefits no longer deferred
    FIELD(fld_65220, computed(65220, {.filed = true}));                 // line 3, closing balance
};
