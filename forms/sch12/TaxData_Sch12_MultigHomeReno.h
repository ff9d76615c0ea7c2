#pragma once

#include <foundation/FormFields.h>

/// Schedule 12, Multigenerational Home Renovation Tax Credit, for one qualifying renovation.
class ORVANE_EXPORT TaxData_Sch12_MultigHomeReno : public CTaxData_Form
{
public:
    static constexpr int expenseCount = 15;

    struct Expense : FieldRow
    {
        ROW_FIELD(date, "fld_date_%1", date()); // on the sales slip or contract
        ROW_FIELD(vendor, "fld_SupplierName_%1", text(40));
        ROW_FIELD(gstNumber, "fld_GSTNumber_%1", text(20));
        ROW_FIELD(description, "fld_Desc_%1", text(80));
        ROW_FIELD(amount, "fld_Amount_%1", amount()); // including tax
    };

    TaxData_Sch12_MultigHomeReno();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block) override;
    int Calculate01();

    std::array<Expense, expenseCount> expenses = numberedRows<Expense, expenseCount>(*this);
    FIELD(fld_TotalAmount, computed());                                 // line 1
    FIELD(fld_Reimbursed, amount());                                    // line 2
    FIELD(fld_3, computed(3));                                          // line 3
    FIELD(fld_OtherClaimed, amount());                                  // line 5, claimed by other eligible individuals
    FIELD(fld_Avail, computed());                                       // line 6
    FIELD(fld_QualAmt, computed());                                     // line 7, qualifying expenditures
    FIELD(fld_45354, entered(45354, {.flagged = true, .filed = true})); // line 8
    FIELD(fld_45355, computed(45355));                                  // line 10, the credit
};
