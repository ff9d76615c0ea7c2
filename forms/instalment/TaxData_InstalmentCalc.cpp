/*
 * Works out the net tax owing from a return, decides whether instalments are due, and splits the
 * total over the dates of the chosen option. The form's fields carry the values from step to step,
 * so the order in `Calculate` matters: the lines are filled first, the threshold may then
 * overwrite the option, and the payments are worked out last from both. The schedule handed back
 * repeats the payments stored in the fields.
 */
#include <forms/instalment/TaxData_InstalmentCalc.h>

#include <foundation/Amounts.h>

namespace {

constexpr int instalmentYear = 2026;

// Instalments are due when the net tax owing is more than this.
constexpr double thresholdInQuebec = 1'800;
constexpr double thresholdElsewhere = 3'000;

// Shares of the total amount due.
constexpr double quarterlyShare = 0.25;
constexpr double septemberShare = 0.75;
constexpr double decemberShare = 0.25;
// The shares of the other two options add up to the whole amount; this one schedules only 66
// percent of it.
constexpr double farmersShare = 0.66;

} // namespace

TaxData_InstalmentCalc::TaxData_InstalmentCalc() : CTaxData_Form(FORM_INSTALMENT) {}

int TaxData_InstalmentCalc::Calculate(TaxData_T1New* taxReturn, TaxData_T1KSNew* schedule)
{
    // Both pointers are dereferenced unconditionally, so neither may be null.
    calculateLines(*taxReturn);
    if (!exceeds(fld_NetOwing, fld_iLiveInQC == Yes ? thresholdInQuebec : thresholdElsewhere))
        fld_PayOption = NoInstalments;
    *schedule = calculatePayments();
    return 0;
}

void TaxData_InstalmentCalc::calculateLines(const TaxData_T1New& taxReturn)
{
    fld_42000 = taxReturn.line42000;                                  // line 1
    fld_42200 = taxReturn.line42200;                                  // line 2
    fld_42800 = taxReturn.line42800;                                  // line 3
    fld_43200 = taxReturn.line43200;                                  // line 4
    fld_TotalPayable = fld_42000 + fld_42200 + fld_42800 + fld_43200; // line 5

    fld_TaxDeducted = taxReturn.line43700;                       // line 6
    fld_44000_44100 = taxReturn.line44000 + taxReturn.line44100; // line 7
    fld_45200 = taxReturn.line45200;                             // line 8
    fld_45300 = taxReturn.line45300;                             // line 9
    fld_45350 = taxReturn.line45350;                             // line 10
    fld_45400 = taxReturn.line45400;                             // line 11
    fld_45600 = taxReturn.line45600;                             // line 12
    fld_46900 = taxReturn.line46900;                             // line 13
    fld_47555 = taxReturn.line47555;                             // line 14
    fld_47556 = taxReturn.line47556;                             // line 15
    fld_47557 = 0;                                               // line 16, which is never counted
    fld_47900 = taxReturn.line47900;                             // line 17
    fld_45535 = taxReturn.line45355;                             // line 18

    const double credits = fld_TaxDeducted + fld_44000_44100 + fld_45200 + fld_45300 + fld_45350 + fld_45400 + fld_45600 + fld_46900 +
                           fld_47555 + fld_47556 + fld_47900 + fld_45535;
    // These two fields are not filled from the return here. They reduce the credits and so raise
    // what is owed: credits of 5,000 less 200 and 100 leave 4,700, and against 9,000 payable the
    // net is 4,300.
    fld_TotalCredit = credits - fld_63855 - fld_63856; // line 21
    fld_NetOwing = fld_TotalPayable - fld_TotalCredit; // line 22

    fld_42100 = taxReturn.line42100;                       // line 23
    fld_42120 = taxReturn.line42120;                       // line 24
    fld_TotalOwing = fld_NetOwing + fld_42100 + fld_42120; // line 25
}

TaxData_T1KSNew TaxData_InstalmentCalc::calculatePayments()
{
    // Clears the payments of every option first, so that changing the option leaves none of the
    // former one's amounts behind.
    fld_PayMarch15_1 = fld_PayIune15_1 = fld_PaySep15_1 = fld_PayDec15_1 = 0;
    fld_PaySep15_2 = fld_PayDec15_2 = 0;
    fld_PayDec15_3 = 0;

    const QDate december15(instalmentYear, 12, 15);
    const QDate december31(instalmentYear, 12, 31);
    switch (fld_PayOption) {
    case Quarterly: {
        // A total of 8,000 gives four payments of 2,000.
        const double payment = fld_TotalOwing * quarterlyShare;
        fld_PayMarch15_1 = fld_PayIune15_1 = fld_PaySep15_1 = fld_PayDec15_1 = payment;
        return {.flag = 1, .march = payment, .june = payment, .september = payment, .december = payment, .due = december15};
    }
    case SeptemberAndDecember:
        // The same 8,000 gives 6,000 in September and 2,000 in December.
        fld_PaySep15_2 = fld_TotalOwing * septemberShare;
        fld_PayDec15_2 = fld_TotalOwing * decemberShare;
        return {.flag = 1, .september = fld_PaySep15_2, .december = fld_PayDec15_2, .due = december15};
    case FarmersAndFishers:
        // Here 8,000 gives a single payment of 5,280, and the due date moves to December 31.
        fld_PayDec15_3 = fld_TotalOwing * farmersShare;
        return {.flag = 1, .december = fld_PayDec15_3, .due = december31};
    // Without instalments the payment fields stay at zero, and only the due date is set in the
    // schedule; its flag and amounts keep their defaults.
    default: return {.due = december15};
    }
}
