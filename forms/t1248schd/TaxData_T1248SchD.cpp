/*
 * Holds the residency answer, checks that it was given and decides from it whether the return may
 * be filed electronically. Serialize translates the answer to and from the numbers of older data
 * versions, so the other methods deal only with the values of Residency.
 */
#include <forms/t1248schd/TaxData_T1248SchD.h>

#include <foundation/Checks.h>
#include <framework/MyDataStream.h>

#include <algorithm>
#include <optional>

namespace {

using enum TaxData_T1248SchD::Residency;

/// The answers in the order in which a data version numbers them.
using Order = std::array<int, 4>;

/// Nothing for a version that numbers the answers as `Residency` does.
std::optional<Order> formerOrder(unsigned int version)
{
    // In these versions 0 is not applicable and 1 a factual resident, where Residency has 3 and 2.
    if (version <= 0x10230)
        return Order{NotApplicable, FactualResident, NonResident, DeemedNonResident};
    if (version == 0x10231)
        return Order{FactualResident, NonResident, DeemedNonResident, NotApplicable};
    return {};
}

// Gives the place of the answer in the order: a factual resident becomes 1 up to version 0x10230
// and 0 in 0x10231. An unanswered field, being negative, is not found and passes through
// unchanged.
int numberOf(int answer, const Order& order)
{
    const auto place = std::ranges::find(order, answer);
    return place == order.end() ? answer : static_cast<int>(place - order.begin());
}

// The reverse of numberOf. Negative numbers stay unanswered, and a number past the end becomes not
// applicable instead of reading outside the array.
int answerOf(int number, const Order& order)
{
    if (number < 0)
        return number;
    return number < std::ssize(order) ? order[number] : NotApplicable;
}

} // namespace

TaxData_T1248SchD::TaxData_T1248SchD() : CTaxData_Form(FORM_T1248SCHD) {}

int TaxData_T1248SchD::Calculate01()
{
    return 0;
}

int TaxData_T1248SchD::ValidateWithT1(unsigned char, CString&, bool, bool, bool, bool) const
{
    return 0;
}

void TaxData_T1248SchD::Serialize(unsigned int version, const CString& name, MyDataStream& stream)
{
    const std::optional<Order> order = formerOrder(version);
    if (!order) {
        CTaxData_Form::Serialize(version, name, stream);
        return;
    }

    // While the base stores or loads the field, it holds that version's number.
    const int answer = fld_17700;
    // Converted before a load as well: if the base leaves the field alone, answerOf turns the
    // number back into the same answer.
    fld_17700 = numberOf(answer, *order);
    CTaxData_Form::Serialize(version, name, stream);
    // Only a load that succeeded has a new number to translate. After a save or a failed load the
    // field gets back the answer it had.
    fld_17700 = stream.IsLoading() && stream.status() == QDataStream::Ok ? answerOf(fld_17700, *order) : answer;
}

int TaxData_T1248SchD::Validate(unsigned char, std::list<CString>& messages)
{
    Checks checks(messages);
    checks.reportIf(fld_17700 < 0, "Please choose the option of %s", "residency type or remove this form");
    return checks.count();
}

int TaxData_T1248SchD::setDefaultOptionIfNotSet()
{
    if (fld_17700 < 0)
        fld_17700 = NotApplicable;
    return 0;
}

bool TaxData_T1248SchD::isEligibleForNetFile() const
{
    // Non-residents and deemed non-residents are the two answers that rule out electronic filing.
    // An unanswered form passes here, though Validate reports it.
    return fld_17700 < 0 || fld_17700 == FactualResident || fld_17700 == NotApplicable;
}

bool TaxData_T1248SchD::isEligibleForEFile() const
{
    return isEligibleForNetFile();
}

bool TaxData_T1248SchD::isFactualResident() const
{
    return fld_17700 == FactualResident;
}
