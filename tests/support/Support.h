#pragma once

// What the tests share.

#include <framework/BaseTaxPage.h>
#include <framework/Clock.h>
#include <host/Driver.h>

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <list>
#include <vector>

/// Compares amounts to a hundredth of a cent.
#define COMPARE_AMOUNT(actual, expected) \
    QCOMPARE(QString::number(double(actual) + 1e-7, 'f', 4), QString::number(double(expected) + 1e-7, 'f', 4))

/// The messages of `Validate`. Fails the test when it does not return their number.
QStringList messagesOf(CTaxData_Form& form, unsigned char mode = 1);
QString netfileOf(CTaxData_Form& form, unsigned char mode = 1);

QByteArray stored(CTaxData_Form& form, unsigned int version = currentDataVersion);
/// Whether the data was sound, and all of it was consumed.
bool load(CTaxData_Form& form, const QByteArray& data, unsigned int version = currentDataVersion);
/// Stored data with one more field at its end: its name, its kind and the bytes of its value.
QByteArray withField(QByteArray data, const QByteArray& name, CField::Kind kind, const QByteArray& value = {});
/// A file laid out as the program writes one, with a sound checksum over whatever the stored data holds.
QByteArray sealed(ENUMTYPE_FORM form, const QByteArray& data, const QJsonObject& hostValues = {});
/// The same with the host's values as they are given, JSON or not.
QByteArray sealed(ENUMTYPE_FORM form, const QByteArray& data, const QByteArray& hostValues);

/// Every field's value by name, as the batch mode gives it.
QJsonObject valuesOf(CTaxData_Form& form);
/// Sets fields by name, as a batch request does, but a masked text and a choice as they stand, as older files may hold them.
void fill(CTaxData_Form& form, const QJsonObject& values);
/// The value of an amount or percentage field.
double amountOf(CTaxData_Form& form, const QString& name);

/// A text of `length` characters that XML and JSON escape, and that takes several bytes a character in UTF-8.
QString longestText(qsizetype length);

/// Leaves a socket's name at the path, as a server that listened there does: an entry of that kind, which open() opens for no one.
bool makeSocket(const QString& path);

/// The request in examples/ for the form of that name.
QJsonObject exampleRequest(const QString& formName);

/// The texts of the elements called `name` ("prefix:name"). Fails the test when the document is not well formed.
QStringList xmlTexts(const QString& document, const QString& name);

/// Selects the widget's text and types over it, without finishing the entry.
void typeInto(QWidget* widget, const QString& text);
/// Clicks a button, a check box or a radio button with the mouse.
void click(QWidget* button);

/// The widget's parent and its own name and text, to find it by.
QString describe(const QWidget* widget);
/// The holder's own widgets that Tab and Shift+Tab visit, in their order, by the window's one rule (`isTabStop`).
QList<QWidget*> tabStopsOf(const QWidget& holder);
/// What is wrong with Tab and Shift+Tab from `first`: Tab must lead from it to each of the stops once, Shift+Tab the same way back, and
/// both past everything else. A round ends where the focus comes back to `first` or leaves `area`. A question's buttons are one entry,
/// which the arrow keys choose within, and its one stop is its chosen button, or its first while none is chosen.
QStringList tabFaults(QWidget* first, const QList<QWidget*>& stops, const QWidget& area);

/// A form's pages as a host would have them: bound, refreshed, and showing in an active window.
class OpenPages
{
public:
    explicit OpenPages(CTaxData_Form& form);

    void refresh();
    /// The widget of that name, on whichever page.
    template <class Widget = QWidget> Widget* find(const QString& name) const { return window.findChild<Widget*>(name); }
    /// Types the text into the widget of that name, and presses Return.
    void enter(const QString& name, const QString& text);

    QWidget window; ///< the parent given to `getUIPages`
    std::vector<BaseTaxPage*> pages;
};

/// Holds the clock at one time while it lives.
struct StoppedClock
{
    explicit StoppedClock(const QDateTime& time) { Clock::set(time); }
    ~StoppedClock() { Clock::set({}); }
    Q_DISABLE_COPY_MOVE(StoppedClock)
};

/// An exFAT stick of 8 MB, made in a file of its own, lent a loop device and mounted through FUSE for all users while it lives, so
/// that its files are root's and any user may save there. Only root may have one, where exfatprogs and exfat-fuse are installed and
/// the machine lends a loop device and FUSE.
class ExfatStick
{
public:
    ExfatStick();
    ~ExfatStick();
    Q_DISABLE_COPY_MOVE(ExfatStick)

    /// Why there is no stick here, to skip by, or nothing where it is mounted.
    const QString& missing() const { return m_missing; }
    /// Where it is mounted.
    QString path() const { return m_place.filePath("stick"); }
    /// Unmounts it and mounts it again at the same place, as a stick taken out and put back; tells whether it is back.
    bool mountedAgain();

private:
    QTemporaryDir m_place;
    QString m_device; ///< the loop device, once lent
    bool m_mounted = false;
    QString m_missing;
};
