// The library's totals. A field built with the wrong maker, or an edit bound in the wrong registry, shows here.

#include <host/Catalogue.h>
#include <tests/support/Support.h>

namespace {

using Tally = QMap<QString, int>;

/// The short constructors take no storage version.
QString constructorOf(CField& field)
{
    // Version 0 marks a short constructor. Percent, text and date fields get no prefix, so their
    // two lengths would be counted together.
    const QString length = field.sinceVersion == 0 ? "short " : "long ";
    switch (field.kind()) {
    case CField::Kind::Amount: return length + "amount";
    case CField::Kind::Percent: return "percent";
    // The kind is the same for both makers, so the initial value tells them apart: a start at 0
    // counts as a list index, any other start as a choice.
    case CField::Kind::Choice: return length + (static_cast<CIntField&>(field).initial == 0 ? "list index" : "choice");
    case CField::Kind::Tick: return length + "tick";
    case CField::Kind::Text: return "text";
    case CField::Kind::Date: return "date";
    // With no default label, a compiler can warn when a new kind is missing from this switch.
    case CField::Kind::DateTime: break;
    }
    return "date and time";
}

// A failed QCOMPARE returns from this helper only, so the calling test goes on to its next tally
// and one run can report several differences.
void compare(const Tally& actual, const Tally& expected)
{
    // Walking the keys of both sides catches a key that only one of them has, because a missing
    // key reads as 0 from a const map. The key is part of the compared text, so a failure names
    // it, as in "date: 44" against "date: 45".
    for (const QString& key : actual.keys() + expected.keys())
        QCOMPARE(key + ": " + QString::number(actual[key]), key + ": " + QString::number(expected[key]));
}

} // namespace

// Walks the catalogue once for the fields as they are built and once for the edits that the pages
// bind. The expected numbers are sums over all forms: a deliberate change to one form's fields or
// edits means new numbers here, and two opposite mistakes under the same key would cancel out.
class TestLibrary : public QObject
{
    Q_OBJECT

private slots:
    void fieldsByConstructorAndArguments()
    {
        Tally constructors;
        Tally versions;
        Tally arguments;
        for (const CatalogueEntry& entry : catalogue()) {
            const auto driver = entry.create();
            for (CField* field : driver->form().fields()) {
                ++constructors[constructorOf(*field)];
                // The keys are hexadecimal without a prefix, so version 0x1014e is counted under
                // "1014e".
                ++versions[QString::number(field->sinceVersion, 16)];
                arguments["all"] += 1;
                arguments["flagged"] += field->flagged;
                arguments["display only"] += field->displayOnly;
                // Text fields are left out of this count even when they are filed.
                arguments["filed"] += field->filed && field->kind() != CField::Kind::Text;
                arguments["period"] += field->attr == FIELD_ATTR_PERIOD;
                if (field->lineCode != 0)
                    ++arguments["coded " + constructorOf(*field)];
            }
        }
        // Checked first, so that a form added or dropped is reported as such before the field
        // totals differ.
        QCOMPARE(catalogue().size(), 27);
        // These counts add up to the 3155 under "all" below, since each field has exactly one
        // constructor name.
        compare(constructors, {{"short amount", 1069},
                               {"long amount", 956},
                               {"text", 866},
                               {"short tick", 87},
                               {"long tick", 1},
                               {"percent", 47},
                               {"short choice", 46},
                               {"short list index", 5},
                               {"long choice", 30},
                               {"long list index", 1},
                               {"date", 45},
                               {"date and time", 2}});
        // These add up to 3155 as well. The short constructors above account for 1069 + 87 + 46 +
        // 5 = 1207 of the 1254 fields at version 0; the other 47 are of kinds that carry no
        // prefix.
        compare(versions,
                {{"0", 1254}, {"10000", 1748}, {"10001", 1}, {"10095", 1}, {"1014e", 1}, {"101ab", 1}, {"101eb", 148}, {"101f0", 1}});
        // A coded field is one with a line code other than 0. All 30 long choices are coded, so
        // one that loses its code shows at once.
        compare(arguments, {{"all", 3155},
                            {"flagged", 100},
                            {"display only", 445},
                            {"filed", 16},
                            {"period", 3},
                            {"coded short amount", 223},
                            {"coded long amount", 63},
                            {"coded text", 1},
                            {"coded short tick", 46},
                            {"coded long tick", 1},
                            {"coded percent", 1},
                            {"coded long choice", 30},
                            {"coded date", 1}});
    }

    void bindingsByRegistry()
    {
        Tally tally;
        for (const CatalogueEntry& entry : catalogue()) {
            const auto driver = entry.create();
            // Declared after the driver and therefore destroyed before it, so the form outlives
            // the object that was opened on it.
            const OpenPages open(driver->form());
            // Generic because the registries hold different edit types; the cast brings their
            // sizes to the tally's int.
            const auto add = [&tally](const char* key, const auto& items) { tally[key] += static_cast<int>(items.size()); };
            add("pages", open.pages);
            for (const BaseTaxPage* page : open.pages) {
                add("amounts", page->m_floatEditByName);
                add("mirrors", page->m_floatMirrorByName);
                add("ticks", page->m_checkBoxByName);
                add("radio groups", page->m_radioGroupByName);
                add("lists", page->m_comboBoxByName);
                add("dates", page->m_dateEditByName);
                add("times", page->m_dateTimeEditByName);
                add("texts", page->m_stringEditByName);
                add("disabled texts", page->m_stringEdit2ByName);
                // One loop can take both registries because they share a type. The disabled texts
                // are not visited, so they add nothing to the read-only count.
                for (const auto* registry : {&page->m_floatEditByName, &page->m_stringEditByName}) {
                    // An edit without this property yields an invalid QVariant, which toBool turns
                    // into false, so it counts as editable.
                    for (const auto& [name, edit] : *registry)
                        tally["read-only"] += edit->property("readOnly").toBool();
                }
            }
        }
        compare(tally, {{"pages", 68},
                        {"amounts", 2033},
                        {"mirrors", 80},
                        {"ticks", 87},
                        {"radio groups", 75},
                        {"lists", 6},
                        {"dates", 44},
                        {"times", 2},
                        {"texts", 814},
                        {"disabled texts", 11},
                        {"read-only", 410 + 39 + 11 + 208}}); // 208 lines that the calculation writes whatever is typed there
    }
};

QTEST_MAIN(TestLibrary)
#include "tst_library.moc"
