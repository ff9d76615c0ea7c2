#include <forms/t1248schd/TaxData_T1248SchD.h>

#include <foundation/Checks.h>
#include <framework/MyDataStream.h>

namespace {

using enum TaxData_T1248SchD::Residency;

/// The order in which the answers were numbered, up to and including a data version.
struct FormerOrder
{
    unsigned int lastVersion;
    std::array<int, 4> answers;
};

constexpr FormerOrder formerOrders[] = {
    {0x10230, {NotApplicable, FactualResident, NonResident, DeemedNonResident}},
    {0x10231, {FactualResident, NonResident, DeemedNonResident, NotApplicable}},
};

int renumbered(int answer, unsigned int version)
{
    for (const auto& [lastVersion, answers] : formerOrders) {
        if (answer >= 0 && version <= lastVersion)
            return answer < std::ssize(answers) ? answers[answer] : NotApplicable;
    }
    return answer;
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
    CTaxData_Form::Serialize(version, name, stream);
    if (stream.IsLoading() && stream.status() == QDataStream::Ok)
        fld_17700 = renumbered(fld_17700, version);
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
