// The known ways in which Qt's widgets lose or invent data.

#include <forms/t1212/TaxData_T1212New.h>
#include <forms/t5004/TaxForm_T5004.h>
#include <framework/Dates.h>
#include <framework/Events.h>
#include <framework/Widgets.h>
#include <host/Catalogue.h>
#include <tests/support/SampleForm.h>
#include <tests/support/Support.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QClipboard>
#include <QPaintEngine>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

namespace {

// A page with editors of several kinds, bound to the fields of SampleForm. Its widgets are made by
// the member initializers, which run before the constructor's body, so the body can already lock
// and group them.
class SamplePage : public BaseTaxPage
{
public:
    explicit SamplePage(CTaxData_Form* form) : BaseTaxPage(1, form, nullptr)
    {
        total->setReadOnly(true);
        view->setEnabled(false);
        // Names the field that this edit shows as well: its own object name, fld_amount_1, differs
        // from the field's, and a refresh must still fill it from fld_amount.
        view->m_secondViewOf = "fld_amount";
        auto* group = new QButtonGroup(this);
        group->setObjectName("fld_choice");
        // The buttons join in reverse, so the stored value cannot come from their order in the
        // group: "no" is added first and still stores 1, as the end of its object name says.
        group->addButton(no);
        group->addButton(yes);
    }

    // The constructor leaves binding to the caller, so a test can lock an editor first and see
    // what binding makes of it.
    void AssociateFormData() override { bindWidgets(); }
    using BaseTaxPage::sendToHost;

    // Makes a child of the page, names it and puts it at the end of the column. The tests find
    // widgets again by this object name.
    template <class Widget> Widget* add(const char* name)
    {
        auto* widget = new Widget(this);
        widget->setObjectName(name);
        column->addWidget(widget);
        return widget;
    }

    // Must stay the first of the widget members: members are initialized in the order of their
    // declaration, and add() uses the layout in the initializers that follow.
    QVBoxLayout* column = new QVBoxLayout(this);
    DoubleLineEdit* amount = add<DoubleLineEdit>("fld_amount");
    DoubleLineEdit* view = add<DoubleLineEdit>("fld_amount_1");
    DoubleLineEdit* total = add<DoubleLineEdit>("fld_total");
    StringLineEdit* text = add<StringLineEdit>("fld_text");
    StyledDateEdit* date = add<StyledDateEdit>("fld_date");
    StyledDateTimeEdit* time = add<StyledDateTimeEdit>("fld_time");
    StyledCheckBox* tick = add<StyledCheckBox>("fld_tick");
    CT1ComboBox* province = add<CT1ComboBox>("fld_province");
    QRadioButton* yes = add<QRadioButton>("fld_choice_0");
    QRadioButton* no = add<QRadioButton>("fld_choice_1");
};

// Ends an entry as a user does, by tabbing out. An amount that was typed reaches the form only
// then or through PutDataToDoc.
void leave(QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_Tab);
}

/// Whether the edit shows the mark: a frame of the palette's highlight turned red.
bool showsMark(QWidget* widget)
{
    // One pixel in the middle of the left side is enough, as the mark is a frame. Hue 0 is red,
    // while a grey has hue -1 and fails. The brightness must be that of the highlight: for the
    // #e07020 of darkPalette() the value is 224, so a red of another brightness is no mark.
    const QColor edge = widget->grab().toImage().pixelColor(0, widget->height() / 2);
    const QColor highlight = widget->palette().color(QPalette::Active, QPalette::Highlight);
    return edge.hsvHue() == 0 && edge.value() == highlight.value() && edge.hsvSaturation() >= highlight.hsvSaturation();
}

/// The pixels along the widget's edge, where a style draws the focus frame of an edit.
QList<QRgb> edgeOf(QWidget* widget)
{
    // Collects a border two pixels wide, row by row, so two results for a widget of unchanged size
    // can be compared pixel by pixel. An image of 100 by 20 gives 2000 - 96 * 16 = 464 pixels.
    const QImage image = widget->grab().toImage();
    QList<QRgb> edge;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qMin(x, image.width() - 1 - x) < 2 || qMin(y, image.height() - 1 - y) < 2)
                edge << image.pixel(x, y);
    return edge;
}

/// The texts that a widget paints, as it paints them.
class PaintedTexts : public QPaintDevice
{
public:
    // Renders at once, so the texts are complete when the constructor returns. The body runs after
    // the members are initialized, and render() needs both of them: the size through metric(), the
    // engine through paintEngine().
    explicit PaintedTexts(QWidget& widget) : m_size(widget.size()) { widget.render(this); }

    QStringList texts() const { return m_engine.texts; }
    // QPaintDevice declares this const but wants an engine that can be changed, hence the mutable
    // member.
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    // QPainter asks the device for its size and resolution before it draws. The widget's own size
    // keeps the painting from being clipped away.
    int metric(PaintDeviceMetric metric) const override
    {
        constexpr int dotsPerInch = 96;
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dotsPerInch;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this metric by the same scale, so returning the scale itself means a ratio of
        // exactly 1.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmDepth: return 32;
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    // Keeps the strings and drops all shapes and images. begin() must return true, or QPainter
    // would refuse to paint and no text would arrive.
    class Recorder : public QPaintEngine
    {
    public:
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }

        QStringList texts;
    };

    QSize m_size;
    mutable Recorder m_engine;
};

// The constructor derives the remaining colours from the button and window colours given. Text and
// highlight are then set by hand, the highlight to an orange, so that a mark tinted from it can be
// told from the plain highlight by its hue.
QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0xe0, 0x70, 0x20));
    return dark;
}

} // namespace

// Tests the path between editors and form: binding, GetDataFromDoc() from form to page, entries
// and PutDataToDoc() back, and the signals sent on the way. init() and cleanup() run around each
// test and each data row, so none sees the values of another.
class TestPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<SampleForm> form;
    // Bound to the form above. It is dropped first, in cleanup(), and init() replaces the form
    // only after that.
    std::unique_ptr<SamplePage> page;

private slots:
    // The order matters: the page is bound before it is filled, and it must be the active window
    // before a test sends keys, since focus changes reach only an active window.
    void init()
    {
        form = std::make_unique<SampleForm>();
        page = std::make_unique<SamplePage>(form.get());
        page->AssociateFormData();
        page->GetDataFromDoc();
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
    }

    void cleanup() { page.reset(); }

    void amountEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "1234.5" << 1234.5 << "1,234.50";
        QTest::newRow("grouped") << "-1,234,567.80" << -1234567.8 << "-1,234,567.80";
        // The blank and the dollar sign in front are ignored; the text is then rewritten in the
        // edit's own format.
        QTest::newRow("dollar sign") << " $12" << 12.0 << "12.00";
        QTest::newRow("negative dollars") << "-$12" << -12.0 << "-12.00";
        QTest::newRow("brackets") << "(100)" << -100.0 << "-100.00";
        QTest::newRow("cents alone") << ".5" << 0.5 << "0.50";
        // Emptying stores 0 but leaves the edit empty, and does not turn it into "0.00".
        QTest::newRow("emptied") << "" << 0.0 << "";
        // A refused entry leaves the field alone and brings back the old text. The field holds
        // 7.004 and shows "7.00", so the test also notices if the shown text were read back and
        // the third decimal lost. Commas must part groups of three: "12,5" and "1,23,456" are
        // refused rather than read as some other number.
        for (const char* refused :
             {"12,5", "0,500", "1,23,456", "1.234", "1.234,50", ",.", "nan", "1e3", "10000000000000", "-", "(-5)", "5%", "1 2"})
            QTest::newRow(refused) << refused << 7.004 << "7.00";
    }

    void amountEntry()
    {
        QFETCH(QString, typed);
        // Starts from a value that no accepted row expects, so an entry that was ignored cannot
        // pass for one that was taken.
        form->fld_amount = 7.004;
        page->GetDataFromDoc();
        typeInto(page->amount, typed);
        leave(page->amount);
        QTEST(form->fld_amount.value, "value");
        QTEST(page->amount->text(), "shown");
    }

    void aLockedEditIsNoTabStop_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("whenBound");
        for (const char* editor : {"fld_amount", "fld_text", "fld_date", "fld_time"})
            QTest::newRow(qPrintable(QString(editor) + ", read-only")) << editor << true << false << false;
        // Qt's check boxes, combo boxes and buttons have no readOnly property, so the tick, the
        // list and the question take part only in the disabled rows.
        for (const char* editor : {"fld_amount", "fld_text", "fld_date", "fld_time", "fld_tick", "fld_province", "fld_choice"}) {
            QTest::newRow(qPrintable(QString(editor) + ", disabled")) << editor << false << true << false;
            QTest::newRow(qPrintable(QString(editor) + ", disabled when bound")) << editor << false << true << true;
        }
        // and unlocked in that order: an edit that turns writable while it is disabled takes entries once it is enabled
        for (const char* editor : {"fld_text", "fld_date"})
            QTest::newRow(qPrintable(QString(editor) + ", read-only and disabled")) << editor << true << true << false;
    }

    // Typing is lost on an editor that is read-only or disabled, so Tab passes over it, whatever its kind; once it takes entries again,
    // Tab stops on it again, be it locked as its page binds it or later.
    void aLockedEditIsNoTabStop()
    {
        QFETCH(QString, editor);
        QFETCH(bool, readOnly);
        QFETCH(bool, disabled);
        QFETCH(bool, whenBound);
        // The name belongs either to a button group, which stands for all its buttons, or to a
        // single widget. It is looked up on each call because the page is replaced below when
        // whenBound is set.
        const auto lockedOnes = [&] { // a question's buttons alike
            const auto* question = page->findChild<QButtonGroup*>(editor);
            const QList<QAbstractButton*> buttons = question ? question->buttons() : QList<QAbstractButton*>{};
            return question ? QList<QWidget*>(buttons.begin(), buttons.end()) : QList<QWidget*>{page->findChild<QWidget*>(editor)};
        };
        // Goes through the property by name, since the editors are of different classes. Read-only
        // always changes before enabled, which for the last rows means that the edit turns
        // writable while it is still disabled.
        const auto lock = [&](bool on) {
            for (QWidget* locked : lockedOnes()) {
                if (readOnly)
                    locked->setProperty("readOnly", on);
                if (disabled)
                    locked->setEnabled(!on);
            }
        };
        // The page from init() is bound already, so a new one is made and locked before it is
        // bound. The later unlocking must then still bring the tab stop back.
        if (whenBound) {
            page = std::make_unique<SamplePage>(form.get());
            lock(true);
            page->AssociateFormData();
            page->show();
            page->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(page.get()));
        }
        // Direct children only: a date edit has a line edit of its own inside, which would
        // otherwise be listed as a further entry.
        const auto entries = [this] {
            QList<QWidget*> entries;
            for (QWidget* widget : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (takesEntries(*widget))
                    entries << widget;
            return entries;
        };
        for (const bool on : {true, false}) {
            lock(on);
            for (QWidget* locked : lockedOnes())
                QCOMPARE(entries().contains(locked), !on);
            // The amount is used here unless it is itself locked, in which case the text edit
            // stands in, as no row locks both.
            const QStringList faults =
                tabFaults(lockedOnes().contains(page->amount) ? static_cast<QWidget*>(page->text) : page->amount, entries(), *page);
            QVERIFY2(faults.isEmpty(), qPrintable((on ? "locked: " : "unlocked: ") + faults.join('\n')));
        }
    }

    // A refresh must reach edits that nobody can type into, the read-only total and the disabled
    // view, but must not overwrite "ab", which was typed and not yet stored.
    void refreshFillsLockedEditsAndSparesAnEntryInProgress()
    {
        QCOMPARE(page->total->text(), "0.00");
        typeInto(page->text, "ab");
        form->fld_amount = 5;
        page->GetDataFromDoc();
        QCOMPARE(page->view->text(), "5.00");
        QCOMPARE(page->text->text(), "ab");
        // The disabled view must look different from an open edit by its background, while its
        // text keeps the full contrast of the page's normal text and is not greyed out.
        QVERIFY(page->view->palette().base() != page->amount->palette().base());
        QCOMPARE(page->view->palette().color(QPalette::Disabled, QPalette::Text),
                 page->palette().color(QPalette::Active, QPalette::WindowText));
    }

    void anEntryThatTheCalculationTakesBackIsShownAsTakenBack()
    {
        // Stands in for a host that calculates on each change, caps the amount at 100 and
        // refreshes the page while the edit is still handing over its entry.
        connect(page.get(), &BaseTaxPage::dataChanged, this, [this] {
            form->fld_amount = qMin(form->fld_amount.value, 100.0);
            page->GetDataFromDoc();
        });
        // With "500" the field ends at 100, the value it had before the entry. A refresh that
        // compared only the field's old and new values would see no change and leave 500 on show.
        for (const char* typed : {"100", "500"}) {
            typeInto(page->amount, typed);
            leave(page->amount);
            QCOMPARE(page->amount->text(), "100.00");
        }
    }

    // A layout asks an amount edit for its room again and again: the answer follows the font, the page's included.
    void anAmountsRoomFollowsItsFont()
    {
        const QSize before = page->amount->minimumSizeHint();
        QFont larger = page->font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        page->setFont(larger);
        const QSize after = page->amount->minimumSizeHint();
        // Twice the font size need not double the width exactly, as frame and margins do not grow
        // with the font, so more than one and a half times is asked for.
        QVERIFY2(after.width() > before.width() * 3 / 2 && after.height() > before.height(),
                 qPrintable(QStringLiteral("%1x%2 at twice the size").arg(after.width()).arg(after.height())));
        QCOMPARE(page->amount->sizeHint(), after);
    }

    void longTextIsCutAndShownAsKept()
    {
        // The field takes five characters. PutDataToDoc() stores while the edit still has the
        // focus, and the edit must then show what was kept, "abcde", not what was typed.
        typeInto(page->text, "abcdefg");
        page->PutDataToDoc();
        QCOMPARE(form->fld_text.value, "abcde");
        QCOMPARE(page->text->text(), "abcde");
    }

    void aRefusedOrCutEntryStaysMarkedUntilTheEditTakesOne_data()
    {
        // The mark's colour depends on the palette's highlight, so it is checked against a light
        // and a dark one.
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << darkPalette();
    }

    void aRefusedOrCutEntryStaysMarkedUntilTheEditTakesOne()
    {
        QFETCH(QPalette, palette);
        page->setPalette(palette);
        // The message about a refused entry joins or replaces these texts for a while; at the end
        // of the test both must be back as set here.
        page->amount->setToolTip("own tip");
        page->amount->setAccessibleDescription("own description");
        const QSignalSpy refusals(page.get(), &BaseTaxPage::entryRefused);
        const std::tuple<QWidget*, QString, QString> wrongs[] = {
            {page->amount, "1.840,00", "\"1.840,00\" was not taken"},
            {page->text, "abcdefg", "the rest was cut"},
            {page->date, "2026/02/30", "\"2026/02/30\" is not a whole, real date"},
        };
        for (const auto& [edit, typed, problem] : wrongs) {
            typeInto(edit, typed);
            leave(edit);
            // The signal names the edit as its first argument. The tool tip is read as rich text,
            // so the problem stands there escaped, with each quotation mark as &quot;.
            QCOMPARE(refusals.last().first().value<QWidget*>(), edit);
            QVERIFY2(edit->accessibleDescription().contains(problem), qPrintable(edit->accessibleDescription()));
            QVERIFY(edit->toolTip().contains(problem.toHtmlEscaped()));
        }
        QCOMPARE(form->fld_text.value, "abcde");
        // Neither moving through the edit without typing nor a refresh from the form may clear the
        // mark, since the refused entry has still not been replaced.
        page->amount->setFocus();
        leave(page->amount); // passing through is no entry
        page->GetDataFromDoc();
        // Taken while the edits are marked and have the focus. After the mending the same picture
        // must appear again, which shows that the focus frame hides the mark as long as the edit
        // has the focus.
        std::map<QWidget*, QList<QRgb>> focusFrames; // of the marked edits
        for (const auto& [edit, typed, problem] : wrongs) {
            QVERIFY2(showsMark(edit), qPrintable(edit->objectName()));
            edit->setFocus(Qt::TabFocusReason); // the focus frame, as it shows once the mark has gone
            focusFrames[edit] = edgeOf(edit);
        }

        const std::pair<QWidget*, QString> mended[] = {{page->amount, "7"}, {page->text, "ab"}, {page->date, "2026/02/03"}};
        for (const auto& [edit, typed] : mended) {
            typeInto(edit, typed);
            leave(edit);
            // Two conditions for an edit that was mended and left: the red is gone, and no focus
            // frame has stayed behind in its place.
            QVERIFY2(!showsMark(edit) && edgeOf(edit) != focusFrames[edit], qPrintable(edit->objectName()));
            edit->setFocus(Qt::TabFocusReason);
            QVERIFY2(edgeOf(edit) == focusFrames[edit], qPrintable(edit->objectName()));
        }
        QCOMPARE(page->amount->toolTip(), "own tip");
        QCOMPARE(page->amount->accessibleDescription(), "own description");
        // This edit had no description of its own, so an empty one is what must come back.
        QCOMPARE(page->text->accessibleDescription(), "");
        QCOMPARE(form->fld_date.value, QDate(2026, 2, 3));
    }

    // What a date edit refuses is quoted as all outside text is: in short, and with a character that would turn the message around
    // written out.
    void aRefusedDateQuotesWhatWasPasted()
    {
        const QSignalSpy refusals(page.get(), &BaseTaxPage::entryRefused);
        // U+202E reverses the direction of the text after it, which would garble the message. The
        // 200 digits make the text far longer than a message should quote.
        QGuiApplication::clipboard()->setText(QStringLiteral(u"2026/0\u202E2/") + QString(200, u'9'));
        page->date->setFocus();
        // Pasted rather than typed, so the whole text arrives in one step.
        QTest::keyClick(page->date, Qt::Key_V, Qt::ControlModifier);
        leave(page->date);
        QCOMPARE(refusals.size(), 1);
        const QString problem = refusals.last().at(1).toString();
        QVERIFY2(problem.startsWith(u"\"2026/0\\u202e2/999"), qPrintable(problem));
        // The message as a whole must stay shorter than the digits alone, so the quotation has to
        // be cut.
        QVERIFY2(!problem.contains(u'\u202E') && problem.size() < 200, qPrintable(problem));
        QVERIFY(!form->fld_date.value.isValid());
    }

    void choicesAndTicks()
    {
        // If it connected the signals again, the two clicks below would count as four changes
        // instead of the two checked at the end.
        page->AssociateFormData(); // a second binding adds nothing
        const QSignalSpy changes(page.get(), &BaseTaxPage::dataChanged);
        click(page->no);
        click(page->tick);
        QCOMPARE(form->fld_choice.value, 1);
        QCOMPARE(form->fld_tick.value, 1);

        // -1 means that no button is chosen. An exclusive button group ignores a plain attempt to
        // uncheck its checked button, so the refresh has to take more care to clear "no", which
        // was clicked above.
        form->fld_choice = -1;
        // A value without an item must outlast a refresh and a store: the list shows no item, and
        // PutDataToDoc() must not write that -1 over the 99.
        form->fld_province = 99;
        page->GetDataFromDoc();
        page->PutDataToDoc();
        QVERIFY(!page->yes->isChecked() && !page->no->isChecked());
        QCOMPARE(page->province->count(), 14);
        QCOMPARE(page->province->currentIndex(), -1); // no item stands for 99
        QCOMPARE(form->fld_province.value, 99);
        QCOMPARE(changes.count(), 2);
    }

    // The host calculates after each entry, so a click that stored twice would calculate twice.
    void oneActOnAChoiceIsOneEntry_data()
    {
        QTest::addColumn<int>("act");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("changes");
        QTest::newRow("click on another") << 0 << 1 << 1;
        // An act on the button already chosen still counts as an entry, but the value stays 0, so
        // it is no change.
        QTest::newRow("click on the chosen") << 1 << 0 << 0;
        QTest::newRow("arrow key") << 2 << 1 << 1;
        QTest::newRow("space on the chosen") << 3 << 0 << 0;
        QTest::newRow("screen reader") << 4 << 1 << 1;
    }

    void oneActOnAChoiceIsOneEntry()
    {
        QFETCH(int, act);
        form->fld_choice = 0;
        page->GetDataFromDoc();
        // The arrow and space keys act from the chosen button, so it needs the focus first.
        page->yes->setFocus();
        const QSignalSpy entries(page.get(), &BaseTaxPage::entered);
        const QSignalSpy changes(page.get(), &BaseTaxPage::dataChanged);
        switch (act) {
        case 0: click(page->no); break;
        case 1: click(page->yes); break;
        case 2: QTest::keyClick(page->yes, Qt::Key_Down); break;
        case 3: QTest::keyClick(page->yes, Qt::Key_Space); break;
        // A screen reader acts through the accessibility interface, with neither a mouse nor a key
        // event, so code that listens only to those would miss the choice.
        default: QAccessible::queryAccessibleInterface(page->no)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QTEST(form->fld_choice.value, "chosen");
        // One act is one entry, whether or not it changes the value; dataChanged below counts only
        // real changes.
        QCOMPARE(entries.count(), 1);
        QTEST(int(changes.count()), "changes");
    }

    void dateTimeShowsItsSpecialTextAndTakesCorrections()
    {
        page->time->setSpecialValueText("never");
        QCOMPARE(page->time->text(), "never");
        // Corrects an entry halfway: Backspace turns "2026/08" into "2026/0", and the rest
        // completes it to "2026/07/04 09:05". The unfinished text must be left alone meanwhile.
        typeInto(page->time, "2026/08");
        QTest::keyClick(page->time, Qt::Key_Backspace);
        QTest::keyClicks(page->time, "7/04 09:05");
        page->PutDataToDoc();
        QCOMPARE(form->fld_time.value, wallClock({2026, 7, 4}, {9, 5}));
        // After a store, a single Backspace empties the whole edit, and the form's value becomes
        // null without a further store.
        QTest::keyClick(page->time, Qt::Key_Backspace);
        QVERIFY(form->fld_time.value.isNull());
        QCOMPARE(page->time->text(), "never");
        // The first moment of the range is a date like any other, typed or refreshed.
        typeInto(page->time, "0001/01/01 00:00:00");
        page->PutDataToDoc();
        // Qt's own date edits show the special text at the minimum of their range. Here "never"
        // stands for a null value alone, so the earliest moment must be stored and shown as a
        // date.
        QCOMPARE(form->fld_time.value, wallClock(DateRange::first(), {0, 0}));
        QCOMPARE(page->time->text(), "0001/01/01 00:00:00");
        // Refreshes in both directions, as null and the first moment must also be told apart when
        // they come from the form.
        form->fld_time = QDateTime();
        page->GetDataFromDoc();
        QCOMPARE(page->time->text(), "never");
        form->fld_time = wallClock(DateRange::first(), {0, 0});
        page->GetDataFromDoc();
        QCOMPARE(page->time->text(), "0001/01/01 00:00:00");
    }

    void calendarOpensAtTodayAndChoosesNothing()
    {
        // Fixes today, so that the year shown and the day chosen do not depend on when the test
        // runs.
        const StoppedClock clock({{2026, 3, 4}, {9, 0}});
        // Escape has to come first: Return stores a date, after which the check that the field is
        // still empty would fail.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            // Six pixels from the right edge, halfway down, lies the arrow that opens the
            // calendar.
            QTest::mouseClick(page->date, Qt::LeftButton, {}, {page->date->width() - 6, page->date->height() / 2});
            QVERIFY(QApplication::activePopupWidget());
            QCOMPARE(page->date->calendarWidget()->yearShown(), 2026);
            QCOMPARE(page->date->calendarWidget()->minimumDate(), DateRange::first()); // no day in it stands for "no date"
            QCOMPARE(page->date->calendarWidget()->maximumDate(), DateRange::last());
            // The calendar writes its digits as the edit does, in every language, and begins the week as the user's own locale does.
            QCOMPARE(page->date->calendarWidget()->findChild<QToolButton*>("qt_calendar_yearbutton")->text(), "2026");
            QCOMPARE(page->date->calendarWidget()->firstDayOfWeek(), QLocale().firstDayOfWeek());
            // Opening the calendar highlights today but must not store it; only Return does, and
            // Escape leaves the field empty.
            QVERIFY(form->fld_date.IsZero());
            QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), key);
            QCOMPARE(form->fld_date.value, key == Qt::Key_Return ? QDate(2026, 3, 4) : QDate());
        }
    }

    // The calendar names its months and days in the desktop's language, and writes its days and year in the edit's digits.
    // At each opening, as the desktop's language may have changed since the last.
    void calendarSpeaksTheDesktopsLanguage()
    {
        // A failed check returns from the test at once, so the default locale is restored by a
        // guard; otherwise the later tests would run in the last language set.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        const StoppedClock clock({{2026, 7, 4}, {9, 0}});
        for (const char* language : {"fr_CA", "ar_EG", "fa_IR", "de_DE"}) {
            const QLocale desktop(language);
            // Set before the click, since the calendar takes up the language as it opens. The page
            // stays the same through all four rounds.
            QLocale::setDefault(desktop);
            QTest::mouseClick(page->date, Qt::LeftButton, {}, {page->date->width() - 6, page->date->height() / 2});
            QVERIFY2(QApplication::activePopupWidget(), language);
            const QCalendarWidget& calendar = *page->date->calendarWidget();
            QVERIFY2(calendar.locale() == desktop, qPrintable(calendar.locale().name()));
            QVERIFY2(calendar.firstDayOfWeek() == desktop.firstDayOfWeek(), language);
            // The texts are joined and split again at blanks, so the checks below compare whole
            // words: the "4" must be painted as a day by itself and is not found inside
            // "2026/07/04" or "24".
            const QString painted = PaintedTexts(*page->date->calendarWidget()).texts().join(u' ');
            for (const QString& word : {desktop.standaloneMonthName(7), desktop.dayName(Qt::Wednesday, QLocale::ShortFormat)})
                QVERIFY2(painted.split(u' ').contains(word), qPrintable(language + (": " + painted)));
            for (const char* digits : {"2026", "4", "29"})
                QVERIFY2(painted.split(u' ').contains(digits), qPrintable(language + (": " + painted)));
            // Catches digits of other scripts, such as the Arabic ones that ar_EG and fa_IR would
            // bring: they count as digits but lie above '9' in Unicode.
            QVERIFY2(std::ranges::none_of(painted, [](QChar character) { return character.isDigit() && character > u'9'; }),
                     qPrintable(painted));
            // Takes the highlighted day and closes the calendar, so the next round can open it in
            // another language.
            QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), Qt::Key_Return);
            QCOMPARE(form->fld_date.value, QDate(2026, 7, 4));
            QCOMPARE(page->date->text(), "2026/07/04");
        }
    }

    void scrollingPastAnEntryLeavesItAlone()
    {
        const QJsonObject before = valuesOf(*form);
        // By default Qt's date edits and combo boxes step their value on a wheel turn, which would
        // change an entry while the user only scrolls the page.
        for (QWidget* widget : std::initializer_list<QWidget*>{page->date, page->province}) {
            // One notch each way, since a value at the end of its range would not move in one of
            // the two directions.
            for (const int turn : {120, -120}) {
                QWheelEvent wheel({5, 5}, {}, {}, {0, turn}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
                QApplication::sendEvent(widget, &wheel);
                QCOMPARE(valuesOf(*form), before);
            }
        }
    }

    void nullOrForeignFormBindsNothing()
    {
        TaxData_T1212New foreign;
        // No form at all, the data of another form, and the sample form: none is what this page
        // expects, so binding must leave its lists of edits empty, and the refresh after it must
        // cope with that.
        for (CTaxData_Form* other : std::initializer_list<CTaxData_Form*>{nullptr, &foreign, form.get()}) {
            TaxForm_T5004_tab1 stray(1, other, nullptr);
            stray.AssociateFormData();
            stray.GetDataFromDoc();
            QVERIFY(stray.m_floatEditFields.empty() && stray.m_stringEditByName.empty());
        }
    }

    // These two rely on the sanitizers to see what they must not touch.
    void pageMayGoWhileAnEditHasTheFocus()
    {
        typeInto(page->amount, "5");
        // An edit that is destroyed with the focus may lose it while its page is already being
        // taken down. The unfinished "5" must not be stored on that way out, so the form keeps 0.
        page.reset();
        QCOMPARE(form->fld_amount.value, 0);
    }

    void formMayGoBeforeItsPage()
    {
        const QSignalSpy changes(page.get(), &BaseTaxPage::dataChanged);
        typeInto(page->amount, "5");
        // Leaves the page with an entry in progress and no form. Leaving the edit, ticking,
        // storing and refreshing must then all do nothing, and no change may be reported.
        form.reset();
        leave(page->amount);
        click(page->tick);
        page->PutDataToDoc();
        page->GetDataFromDoc();
        QCOMPARE(changes.count(), 0);
    }

    void eventGoesOnlyToALivingReceiver()
    {
        struct Receiver : QObject
        {
            explicit Receiver(QList<int>& ids) : ids(ids) {}
            // The cast rests on this test sending events of this one type only.
            void customEvent(QEvent* event) override { ids << static_cast<EventByEventID*>(event)->id; }
            QList<int>& ids;
        };
        QList<int> ids;
        {
            Receiver receiver(ids);
            page->m_eventReceiver = &receiver;
            // The event must be handled before the call returns: no event loop runs here, and Qt
            // discards events still posted to an object when it is destroyed.
            SamplePage::sendToHost(page->m_eventReceiver, std::make_unique<EventByEventID>(1831));
        }
        // The receiver is gone, while m_eventReceiver was never reset by hand. The event must be
        // dropped, so 1832 does not appear among the ids.
        SamplePage::sendToHost(page->m_eventReceiver, std::make_unique<EventByEventID>(1832));
        QCOMPARE(ids, QList<int>{1831});
    }

    // The status line names an entry by its accessible name, which must tell it from every other entry on the form.
    void entriesAreNamedSoThatAPersonFindsThem_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        // The entry's object name also serves as the row's label, so a failure names the widget at
        // once.
        const auto row = [](const char* form, const char* entry, const char* name) { QTest::addRow("%s", entry) << form << entry << name; };
        // A cell in a table is named by the title of its section, its row and the heading of its
        // column, as many cells share each of these.
        row("t1135", "fld_FundMax_3", "1. Funds held outside Canada, row 3: Max fund held during the year");
        row("t1135", "fld_ShareMax_12",
            "2. Shares of non-resident corporations (other than foreign affiliates), row 12: Max cost amount during the year");
        row("t1135", "fld_InterestCountry_1", "4. Interests in non-resident trusts, row 1: Country code (3 letters)");
        row("t1135", "fld_FundEndTotal", "Total Funds held at year end");
        row("sch12", "fld_Amount_4", "Row 4: Amount paid (including tax)");
        row("t1adj", "fld_explain_2", "Other details or explanations, row 2");
        row("t1013", "fld_ExpiryDate", "Authorization expiry date");
        row("t3010", "fld_BN1", "3.BN/registration number:");
        row("t3010", "fld_BN2", "3.BN/registration number: RR");
        // A button with a caption is named by the question that it answers: the whole question, and nothing of the notes around it.
        row("t3010", "fld_1570_0", "Has the charity wound-up, dissolved, or terminated operations?");
        const char* outsideCanada =
            "Did the charity carry on, fund, or provide any resources through employees, volunteers, agents, joint ventures, contractors, "
            "or any other individuals, intermediaries, entities, or means (other than qualified donees) for any activity/ "
            "program/project outside Canada?";
        // Both buttons of a question get the same text; it is their own captions that tell them
        // apart.
        row("t3010", "fld_2100_0", outsideCanada);
        row("t3010", "fld_2100_1", outsideCanada);
        row("t3010", "fld_5450", "(a) Enter the gross revenue collected by the fundraisers on behalf of the charity");
        row("t3010", "fld_3200_1",
            "Did the charity compensate any of its directors/trustees or like officials or persons not at arm's length from the "
            "charity for services provided during the fiscal period (other than reimbursement for expenses)?");
        row("t3010", "fld_3900_0",
            "Did the charity receive any donations or gifts of any kind valued at $10,000 or more from any donor that "
            "was not resident in Canada and was not any of the following:");
        row("t3010", "fld_5800_0", "Did the charity acquire a non-qualifying security?");
        row("t3010", "fld_4020_1", "Was the financial information reported below prepared on an accrual or cash basis?");
        row("t1044", "fld_is_final_0", "Is this the final return to be filed by this organization?");
        row("t1135", "fld_PtnrType_2", "Partnership code");
        row("t1adj", "fld_bSameAddr_0", "Address:");
        row("t5004", "fld_addr", "Investor's address");
        // Entries that their description alone would not tell apart from others on the page: the words where each stands do.
        row("t2048", "fld_17213_Disposition2", "C. Taxable capital gains for QBT or QCC, Amount from line 16, Disposition 2");
        row("t2048", "fld_17217_Disposition3", "Amount from line 42, Disposition 3");
        row("t2048", "fld_17215", "D. Gains for which you are claiming a CGD for QBT or QCC, Total"); // not by its code and sign
        row("t1adj", "fld_PreparerAddr_1", "B - Authorization, Street address:");
        // The next entry has the same words beside it, so the line number is what separates the
        // two.
        row("t1044", "fld_106", "Other receipts (specify), line 106");
        row("t1044", "fld_106_other", "Other receipts (specify)");
        // The row stands in different places in these object names: last in _3_1, which is row 1
        // of column 3, but before the last in _2_0, which is row 2.
        row("t3010", "fld_sch2_Q3CountryCode_3_1", "Row 1: Country of programs, column 3");
        row("t3010", "fld_Sch4ArmLength_2_0", "Row 2: At arm's length");
        row("t183", "fld_contactmethod_post_1", "Tax return post-assessment contact method");
    }

    void entriesAreNamedSoThatAPersonFindsThem()
    {
        // This local variable hides the member of the same name; the sample form and page made by
        // init() play no part here.
        QFETCH(QString, form);
        QFETCH(QString, entry);
        const auto driver = findForm(form)->create();
        const OpenPages open(driver->form());
        const auto* found = open.find(entry);
        // Stops with a failure if the pages have no such widget, before the lines below use the
        // pointer.
        QVERIFY(found);
        const auto* button = qobject_cast<const QAbstractButton*>(found);
        // A button with a caption is announced by that caption, so the question is kept in its
        // description. Other entries, and buttons without a caption, carry the text as their
        // accessible name.
        QTEST(button && !button->text().isEmpty() ? found->accessibleDescription() : found->accessibleName(), "name");
    }
};

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
