/*
 * Drives forms, their pages and a mounted stick on behalf of the tests. Form data passes through
 * Serialize into bytes, which can be extended by a field, wrapped as a whole file or read back.
 * Keyboard checks send real key presses and follow the focus, so they need a window that is
 * active, as OpenPages leaves it. Helpers that return a value run QtTest's checks inside a small
 * lambda: a failure is recorded there, and the helper still returns.
 */
#include <tests/support/Support.h>

#include <framework/MyDataStream.h>
#include <framework/Netfile.h>
#include <framework/Widgets.h>
#include <host/Batch.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <optional>
#include <ranges>

namespace {

/// What a command prints, or nothing where it fails; the mount's own process, which outlives the command, is given no output.
std::optional<QByteArray> ran(const QString& program, const QStringList& arguments, bool printing = false)
{
    QProcess process;
    if (!printing)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // A program that cannot start, runs past 60 seconds, crashes or exits with anything but 0
    // counts as failed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    // Success without output is an empty byte array, which still differs from the nullopt of a
    // failure.
    return printing ? process.readAllStandardOutput().trimmed() : QByteArray();
}

// An unknown name ends the whole test program through qFatal, so callers get a valid reference and
// need no check.
CField& fieldNamed(CTaxData_Form& form, const QString& name)
{
    CField* field = form.findField(name.toStdString());
    if (!field)
        qFatal("no field %s", qPrintable(name));
    return *field;
}

/// The widgets that one key after another leads to from `first`, up to the last before the focus leaves `area` or comes round to
/// `first` again; or what went wrong on the way.
struct Round
{
    QList<QWidget*> reached;
    QString fault;
};

Round roundFrom(QWidget* first, Qt::Key key, const QWidget& area)
{
    Round round{{first}, {}};
    first->setFocus(Qt::TabFocusReason);
    // Ends for certain, since each pass either stops or adds a widget that was not in the list
    // yet.
    while (round.fault.isEmpty()) {
        QWidget* at = round.reached.back();
        QTest::keyClick(at, key);
        QWidget* next = QApplication::focusWidget();
        // Must come before the test for repeats, because `first` is in the list too and a
        // completed round would be taken for a fault. A lone stop that Tab leaves focused also
        // ends here, without fault.
        if (!next || !area.isAncestorOf(next) || next == first)
            break;
        // Catches a loop that leaves `first` out: from A to B to C and back to B gives "C leads
        // back to B", where the walk would otherwise never end.
        if (next == at || round.reached.contains(next))
            round.fault = describe(at) + (next == at ? " keeps the focus" : " leads back to " + describe(next));
        else
            round.reached << next;
    }
    return round;
}

/// The entry that the widget belongs to: a question's buttons belong to their group, which the arrow keys choose within.
const QObject* entryOf(const QWidget* widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->group() ? static_cast<const QObject*>(button->group()) : widget;
}

QString describe(const QObject* entry)
{
    // The cast below relies on entryOf, which yields only button groups and widgets. A group has
    // no place on a page, so its first button stands for it.
    const auto* group = qobject_cast<const QButtonGroup*>(entry);
    return group ? describe(group->buttons().constFirst()) : describe(static_cast<const QWidget*>(entry));
}

/// A question's one stop is its chosen button, or its first while none is chosen, wherever its buttons stand: the buttons of the round
/// that stand in the place of another.
QStringList misplacedStops(const Round& round, const QString& key)
{
    QStringList faults;
    for (const QWidget* widget : round.reached) {
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const QButtonGroup* group = button ? button->group() : nullptr;
        // For a widget that is no button, both pointers are null and compare equal; a button
        // without a group is its own stop. Neither can be reported.
        const QAbstractButton* stop = !group ? button : group->checkedButton() ? group->checkedButton() : group->buttons().constFirst();
        if (button != stop)
            faults << key + " stops on " + describe(button) + " in the place of " + describe(stop);
    }
    return faults;
}

QList<const QObject*> entriesOf(const Round& round)
{
    QList<const QObject*> reached;
    for (const QWidget* widget : round.reached)
        reached << entryOf(widget);
    return reached;
}

} // namespace

QStringList messagesOf(CTaxData_Form& form, unsigned char mode)
{
    std::list<CString> messages;
    const int count = form.Validate(mode, messages);
    // QCOMPARE leaves its function by a plain return, which a function with a result does not
    // allow, hence the lambda.
    [&] { QCOMPARE(count, std::ssize(messages)); }();
    return {messages.begin(), messages.end()};
}

QString netfileOf(CTaxData_Form& form, unsigned char mode)
{
    CString records;
    NetfileGenObjParamStru block{.output = &records};
    form.WriteNetfile(mode, block);
    return records;
}

QByteArray stored(CTaxData_Form& form, unsigned int version)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyDataStream stream(&buffer, MyDataStream::Storing);
    form.Serialize(version, {}, stream);
    return buffer.data();
}

bool load(CTaxData_Form& form, const QByteArray& data, unsigned int version)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream stream(&buffer, MyDataStream::Loading);
    form.Serialize(version, {}, stream);
    // Checking the end as well as the status catches bytes left over after a form that otherwise
    // read well.
    return stream.status() == QDataStream::Ok && stream.atEnd();
}

// The data must begin with its count of fields, four bytes in little-endian order, which has to
// grow with the field: a count of 9 becomes 10. The name's length goes into one byte, so a name
// "fld_x" is written as 5, its five letters, the kind and then the value. The data is taken by
// value, so the caller's bytes stay as they were.
QByteArray withField(QByteArray data, const QByteArray& name, CField::Kind kind, const QByteArray& value)
{
    qToLittleEndian(qFromLittleEndian<quint32>(data.constData()) + 1, data.data());
    return data + char(name.size()) + name + char(kind) + value;
}

QByteArray sealed(ENUMTYPE_FORM form, const QByteArray& data, const QJsonObject& hostValues)
{
    return sealed(form, data, QJsonDocument(hostValues).toJson(QJsonDocument::Compact));
}

QByteArray sealed(ENUMTYPE_FORM form, const QByteArray& data, const QByteArray& hostValues)
{
    QByteArray content = "ORVN";
    QBuffer buffer(&content);
    // Append starts behind the four letters already in `content`; another mode would write over
    // them.
    buffer.open(QIODevice::Append);
    MyDataStream stream(&buffer, MyDataStream::Storing);
    stream << qint32{form} << quint32{currentDataVersion} << hostValues;
    // Written raw, since the stored data carries no length of its own here. The checksum that
    // follows covers everything before it, the four letters included.
    stream.writeRawData(data.constData(), static_cast<int>(data.size()));
    return content + QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

QJsonObject valuesOf(CTaxData_Form& form)
{
    QJsonObject values;
    for (CField* field : form.fields())
        values[QString::fromStdString(field->name)] = Value(*field).toJson();
    return values;
}

void fill(CTaxData_Form& form, const QJsonObject& values)
{
    for (const QString& name : values.keys()) {
        CField& field = fieldNamed(form, name);
        // Sets the text directly, past Value's assign. A masked field given something other than a
        // string still goes through assign below.
        if (auto* text = dynamic_cast<CStringField*>(&field); text && !text->inputMask.isEmpty() && values[name].isString())
            text->value = values[name].toString(); // as a file may hold it, since loading judges no mask
        else if (field.kind() == CField::Kind::Choice)
            Value(field).assign(name, values[name], Value::Source::Stored); // any integer, which a file may hold
        else
            Value(field).assign(name, values[name]);
    }
}

double amountOf(CTaxData_Form& form, const QString& name)
{
    // A field whose target is not a double makes std::get throw std::bad_variant_access.
    return *std::get<double*>(Value(fieldNamed(form, name)).target());
}

QString longestText(qsizetype length)
{
    // Eight characters, each a single UTF-16 unit, so cutting at any length splits none. For a
    // length of 10 the pattern is added twice and cut to itself plus its first two letters.
    const QString pattern = QStringLiteral("Ωé<&\"' z");
    QString text;
    while (text.size() < length)
        text += pattern;
    return text.left(length);
}

bool makeSocket(const QString& path)
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const QByteArray name = QFile::encodeName(path);
    // Equality is refused too, to keep room for the closing zero that the cleared address
    // provides.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::ranges::copy(name, address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Closing the socket does not remove its name, and that remaining entry is what the caller
    // wants.
    if (socket >= 0)
        ::close(socket);
    return bound;
}

QJsonObject exampleRequest(const QString& formName)
{
    return readRequest(EXAMPLES_DIRECTORY "/" + formName + ".json");
}

QStringList xmlTexts(const QString& document, const QString& name)
{
    QStringList texts;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.qualifiedName() == name)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    // The loop also ends at a syntax error, which only this check tells from a proper end.
    [&] { QVERIFY2(!reader.hasError(), qPrintable(reader.errorString())); }();
    return texts;
}

void typeInto(QWidget* widget, const QString& text)
{
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty text sends no key at all, so the selection has to be deleted explicitly.
    if (text.isEmpty())
        QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, text);
}

void click(QWidget* button)
{
    constexpr int withinIndicator = 8;
    // Aims 8 pixels from the left edge at half height, (8, 12) for a height of 24, because the
    // middle of a wide check box can lie beyond its indicator and label, where a click does
    // nothing.
    QTest::mouseClick(button, Qt::LeftButton, {}, {withinIndicator, button->height() / 2});
}

QString describe(const QWidget* widget)
{
    // The widget must have a parent. One without a text property just gets an empty text.
    return widget->parentWidget()->objectName() + ": " + widget->objectName() + " " + widget->property("text").toString().left(60);
}

QList<QWidget*> tabStopsOf(const QWidget& holder)
{
    QList<QWidget*> stops;
    for (QWidget* widget : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (isTabStop(*widget))
            stops << widget;
    return stops;
}

QStringList tabFaults(QWidget* first, const QList<QWidget*>& stops, const QWidget& area)
{
    // A set of entries, so the buttons of one question count once and the order of `stops` plays
    // no part.
    QSet<const QObject*> unreached;
    for (const QWidget* widget : stops)
        unreached << entryOf(widget);
    const Round forth = roundFrom(first, Qt::Key_Tab, area);
    QStringList faults = misplacedStops(forth, "Tab");
    for (const QWidget* widget : forth.reached) {
        // Removal fails on a second visit as well as for a stranger; `stops` tells the two apart.
        if (!unreached.remove(entryOf(widget)))
            faults << "Tab comes to " + describe(widget) + (stops.contains(widget) ? " again" : ", which is none of the stops");
    }
    // A broken round would make every stop behind the break look passed over, so only the break is
    // reported.
    if (!forth.fault.isEmpty())
        return faults << "Tab: " + forth.fault;
    for (const QObject* missed : std::as_const(unreached))
        faults << "Tab passes over " + describe(missed);

    const QList<const QObject*> reached = entriesOf(forth);
    // Starts where Tab ended, so a sound way back is the same list reversed.
    const Round backwards = roundFrom(forth.reached.back(), Qt::Key_Backtab, area);
    faults << misplacedStops(backwards, "Shift+Tab");
    const QList<const QObject*> back = entriesOf(backwards);
    // With A, B, C forth, a way back of C, A reports A in the place of B; C, B stops short of A;
    // and C, B, A, D reports D in the place of none.
    if (const auto [wrong, expected] = std::ranges::mismatch(back, reached | std::views::reverse); wrong != back.end()) {
        faults << "Shift+Tab reaches " + describe(*wrong) + " in the place of " +
                      (expected == reached.rend() ? QString("none") : describe(*expected));
    } else if (expected != reached.rend()) {
        faults << "Shift+Tab stops short of " + describe(*expected);
    }
    return faults;
}

OpenPages::OpenPages(CTaxData_Form& form)
{
    std::list<BaseTaxPage*> created;
    form.getUIPages(created, &window);
    pages.assign(created.begin(), created.end());
    // Every page is bound to its data before refresh reads from it.
    for (BaseTaxPage* page : pages)
        page->AssociateFormData();
    refresh();
    window.show();
    window.activateWindow();
    // Without an active window no widget has the keyboard focus, and roundFrom would end at once.
    [&] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
}

void OpenPages::refresh()
{
    for (BaseTaxPage* page : pages)
        page->GetDataFromDoc();
}

void OpenPages::enter(const QString& name, const QString& text)
{
    QWidget* widget = find(name);
    // Leaves the method on a missing widget, before the null pointer is used.
    QVERIFY2(widget, qPrintable(name));
    typeInto(widget, text);
    QTest::keyClick(widget, Qt::Key_Return);
}

// Each step that fails sets m_missing and returns; what was already obtained stays recorded in the
// members for the destructor to give back.
ExfatStick::ExfatStick()
{
    if (::geteuid() != 0) {
        m_missing = "Only root can mount a stick.";
        return;
    }
    if (QStandardPaths::findExecutable("mkfs.exfat").isEmpty() || QStandardPaths::findExecutable("mount.exfat-fuse").isEmpty()) {
        m_missing = "exfatprogs and exfat-fuse, which make and mount a stick, are not installed.";
        return;
    }
    const QString image = m_place.filePath("stick.img");
    QFile made(image);
    const bool sized = QDir().mkdir(path()) && made.open(QIODevice::WriteOnly) && made.resize(8 << 20);
    // Closed before mkfs.exfat works on the image, which is 8 << 20 or 8,388,608 bytes long.
    made.close();
    if (!sized || !ran("mkfs.exfat", {image})) {
        m_missing = "No stick can be made here.";
        return;
    }
    const std::optional<QByteArray> device = ran("losetup", {"--find", "--show", image}, true);
    if (!device) {
        m_missing = "No loop device can be had here.";
        return;
    }
    m_device = QString::fromLocal8Bit(*device);
    if (!mountedAgain())
        m_missing = "FUSE cannot mount the stick here.";
}

ExfatStick::~ExfatStick()
{
    // The stick is unmounted before its device is detached, and the temporary folder goes last, as
    // members are destroyed after this body.
    if (m_mounted)
        ran("umount", {path()});
    if (!m_device.isEmpty())
        ran("losetup", {"--detach", m_device});
}

bool ExfatStick::mountedAgain()
{
    // If unmounting fails, m_mounted stays true, so the destructor tries once more. The
    // constructor's call skips this step, as nothing is mounted yet.
    if (m_mounted && !ran("umount", {path()}))
        return false;
    m_mounted = ran("mount.exfat-fuse", {"-o", "allow_other,umask=0", m_device, path()}).has_value();
    return m_mounted;
}
