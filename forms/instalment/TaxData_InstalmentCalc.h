#pragma once

#include <foundation/FormFields.h>

/// The lines of the individual return that the instalment worksheet reads. The host fills them.
struct TaxData_T1New
{
    double line42000 = 0; // net federal tax
    double line42100 = 0; // CPP contributions payable
    double line42120 = 0; // EI premiums payable
    double line42200 = 0; // social benefits repayment
    double line42800 = 0; // provincial or territorial tax
    double line43200 = 0; // Yukon First Nations tax
    double line43700 = 0; // total income tax deducted
    double line44000 = 0; // refundable abatements
    double line44100 = 0; // federal refundable First Nations abatement
    double line45200 = 0; // refundable medical expense supplement
    double line45300 = 0; // Canada workers benefit
    double line45350 = 0; // Canada training credit
    double line45355 = 0; // multigenerational home renovation tax credit
    double line45400 = 0; // refund of investment tax credit
    double line45600 = 0; // Part XII.2 trust tax credit
    double line46900 = 0; // eligible educator school supply tax credit
    double line47555 = 0; // Canadian journalism labour tax credit
    double line47556 = 0; // return of fuel charge proceeds to farmers tax credit
    double line47900 = 0; // provincial or territorial credits
};

/// Next year's instalments, as the worksheet hands them to the host.
struct TaxData_T1KSNew
{
    int flag = 0; ///< 1 when a schedule was made
    double march = 0;
    double june = 0;
    double september = 0;
    double december = 0;
    QDate due; ///< of the December payment
};

/// The instalment worksheet: whether next year's tax is to be paid by instalments, how much, and when.
class ORVANE_EXPORT TaxData_InstalmentCalc : public CTaxData_Form
{
public:
    enum PayOption : int { NoInstalments = 0, Quarterly = 1, SeptemberAndDecember = 2, FarmersAndFishers = 3, PayOptionCount };

    TaxData_InstalmentCalc();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    using CTaxData_Form::Calculate;
    /// Fills the worksheet from the return, and replaces all of the schedule. Neither may be null.
    int Calculate(TaxData_T1New* taxReturn, TaxData_T1KSNew* schedule);

    FIELD(fld_iLiveInQC, yesNo());
    FIELD(fld_iFarmFish, yesNo()); // only recorded: the payment option decides

    FIELD(fld_42000, amount(42000));     // line 1
    FIELD(fld_42200, amount(42200));     // line 2
    FIELD(fld_42800, amount(42800));     // line 3
    FIELD(fld_43200, amount(43200));     // line 4
    FIELD(fld_TotalPayable, computed()); // line 5

    FIELD(fld_TaxDeducted, amount()); // line 6
    FIELD(fld_44000_44100, amount()); // line 7
    FIELD(fld_45200, amount(45200));  // line 8
    FIELD(fld_45300, amount(45300));  // line 9
    FIELD(fld_45350, amount(45350));  // line 10
    FIELD(fld_45400, amount(45400));  // line 11
    FIELD(fld_45600, amount(45600));  // line 12
    FIELD(fld_46900, amount(46900));  // line 13
    FIELD(fld_47555, amount(47555));  // line 14
    FIELD(fld_47556, amount(47556));  // line 15
    FIELD(fld_47557, amount(47557));  // line 16
    FIELD(fld_47900, amount(47900));  // line 17
    FIELD(fld_45535, amount(45535));  // line 18, which is line 45355 of the return
    FIELD(fld_63855, amount(63855));  // line 19, Yukon business carbon price rebate
    FIELD(fld_63856, amount(63856));  // line 20, Yukon mining carbon price rebate
    FIELD(fld_TotalCredit, amount()); // line 21
    FIELD(fld_NetOwing, amount());    // line 22

    FIELD(fld_42100, amount(42100)); // line 23
    FIELD(fld_42120, amount(42120)); // line 24
    FIELD(fld_TotalOwing, amount()); // line 25

    // A payment's name ends in the number of its option.
    FIELD(fld_PayOption, choice(PayOptionCount));
    FIELD(fld_PayMarch15_1, amount());
    FIELD(fld_PayIune15_1, amount()); // June 15
    FIELD(fld_PaySep15_1, amount());
    FIELD(fld_PayDec15_1, amount());
    FIELD(fld_PaySep15_2, amount());
    FIELD(fld_PayDec15_2, amount());
    FIELD(fld_PayDec15_3, amount()); // December 31

private:
    void calculateLines(const TaxData_T1New& taxReturn);
    TaxData_T1KSNew calculatePayments();
};
