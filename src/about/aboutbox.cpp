#include "aboutbox.h"

#include "aboutaccessible.h"
#include "clicklabel.h"
#include "contrast.h"
#include "dialogfont.h"
#include "mailmessages.h"
#include "mailsession.h"
#include "pointinghand.h"
#include "screenplace.h"
#include "sysinfo.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace Marbellan {

namespace {

constexpr int TwipsPerPixel = 15;
constexpr QSize ClientSize{5655 / TwipsPerPixel, 4050 / TwipsPerPixel};
constexpr QColor IconBackground{192, 192, 192};
constexpr QColor AddressColor{0, 0, 192};
constexpr QColor TextBlack{0, 0, 0};
constexpr QColor SeparatorShadow{128, 128, 128};
constexpr QColor SeparatorLight{255, 255, 255};
// The twips layout was made for 8.25 point type; larger type would be cut off.
constexpr qreal DialogPointSize = 8.25;
constexpr QLatin1String IconResource{":/marbellan/about-icon.png"};

constexpr int pixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// A horizontal line from x1 to x2 at y, in twips; the end point is not drawn.
QRect lineRect(int x1, int x2, int y, int thickness)
{
    return {pixels(x1), pixels(y), pixels(x2) - pixels(x1), thickness};
}

void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

template<typename Widget>
Widget *control(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// A label that is one of the lines the box's description carries.
template<typename Widget>
Widget *lineLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *line = control<Widget>(parent, name, geometry);
    MarkAboutLine(line);
    return line;
}

} // namespace

QString VersionCaption(const ProgramVersion &version)
{
    return AboutBox::tr("Version %1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision);
}

AboutBox::AboutBox(const AboutServices &services, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About %1").arg(ProgramTitle()));
    setFixedSize(ClientSize);
    setSizeGripEnabled(false);
    setModal(true);
    QFont dialogFont = font();
    dialogFont.setPointSizeF(DialogPointSize);
    setFont(dialogFont);
    InstallAboutAccessibility();

    createPicture();
    createLabels();
    createSeparator();
    createButtons();
    Form_Load();
    fitTexts();
    describe();
    centreOn(owner);
}

// By client areas, before the first show: the toolkit's own centring works out
// the frame around a window not yet shown and lands a title bar too high under
// some window managers. Frames alike on both windows centre alike.
void AboutBox::centreOn(QWidget *owner)
{
    if (!owner)
        return;
    const QPoint centre = owner->window()->geometry().center();
    const QRect wanted(centre - QPoint(ClientSize.width() / 2, ClientSize.height() / 2), ClientSize);
    setGeometry(PlaceWithin(wanted, AvailableAreaAt(centre), FrameMargins(this)));
}

// Once the texts are set; the box keeps its size whatever the face.
void AboutBox::fitTexts()
{
    FitTextsToBoxes({lblTitle, lblVersion, lblNotice, Label2});
    FitTextsToBoxes({lblDisclaimer});
    FitTextsToBoxes({cmdOK, cmdSysInfo});
}

// Every line in one text, in the order they are read on the screen: a screen
// reader speaks a dialog's description as it opens, but of its labels only those
// of three words or more.
void AboutBox::describe()
{
    QString lines = lblTitle->text();
    for (const QLabel *line : {lblVersion, lblNotice, static_cast<QLabel *>(Label2), lblDisclaimer}) {
        //: How a screen reader joins two lines of the About box, %1 the lines before, %2 the next.
        lines = tr("%1. %2").arg(lines, line->text());
    }
    setAccessibleDescription(lines);
}

void AboutBox::createPicture()
{
    picIcon = control<QLabel>(this, "picIcon", twipsRect(240, 240, 540, 540));
    picIcon->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setAutoFillBackground(true);
    setColor(picIcon, QPalette::Window, IconBackground);
    // Without the picture the grey box stays empty.
    if (QFile::exists(IconResource))
        picIcon->setPixmap(QPixmap(IconResource));
}

void AboutBox::createLabels()
{
    // Black where it reads, as the address keeps its blue; on a dark palette the
    // palette's own window text.
    const QColor behind = palette().color(backgroundRole());
    const QColor black = ReadableColor(TextBlack, palette().color(QPalette::WindowText), behind);

    lblTitle = lineLabel<QLabel>(this, "lblTitle", twipsRect(1050, 240, 3885, 240));
    setColor(lblTitle, QPalette::WindowText, black);
    lblTitle->setText(ProgramTitle());

    lblVersion = lineLabel<QLabel>(this, "lblVersion", twipsRect(1050, 480, 3885, 225));
    lblVersion->setText(tr("Version"));

    lblNotice = lineLabel<QLabel>(this, "lblNotice", twipsRect(1050, 720, 2415, 255));
    lblNotice->setText(tr("By the Marbellan team"));

    Label2 = lineLabel<ClickLabel>(this, "Label2", twipsRect(3600, 720, 1935, 255));
    Label2->setText(QLatin1String(ContactAddress));
    QFont addressFont = DialogFont(DialogPointSize);
    addressFont.setUnderline(true);
    Label2->setFont(addressFont);
    // The classic blue where it reads, else the palette's own colour for links.
    setColor(Label2, QPalette::WindowText,
             ReadableColor(AddressColor, ReadableColor(palette().color(QPalette::Link),
                                                       palette().color(QPalette::WindowText), behind),
                           behind));
    Label2->setCursor(PointingHandCursor());
    connect(Label2, &ClickLabel::clicked, this, &AboutBox::Label2_Click);

    lblDisclaimer = lineLabel<QLabel>(this, "lblDisclaimer", twipsRect(240, 2625, 3630, 1260));
    setColor(lblDisclaimer, QPalette::WindowText, black);
    lblDisclaimer->setText(tr(
        "Warning: this program is protected by copyright law and licensed under the "
        "MIT License. Every copy, whole or in substantial part, must keep its copyright "
        "notice and licence text."));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// An etched groove: a grey line with a white one just below it.
void AboutBox::createSeparator()
{
    Line1[1] = control<QWidget>(this, "Line1(1)", lineRect(225, 5450, 2430, 1));
    Line1[0] = control<QWidget>(this, "Line1(0)", lineRect(240, 5450, 2445, 2));
    for (QWidget *line : Line1)
        line->setAutoFillBackground(true);
    setColor(Line1[1], QPalette::Window, SeparatorShadow);
    setColor(Line1[0], QPalette::Window, SeparatorLight);
}

void AboutBox::createButtons()
{
    cmdOK = control<QPushButton>(this, "cmdOK", twipsRect(4245, 2760, 1260, 345));
    cmdOK->setText(tr("OK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &AboutBox::cmdOK_Click);

    cmdSysInfo = control<QPushButton>(this, "cmdSysInfo", twipsRect(4260, 3240, 1245, 345));
    //: Starts the desktop's system-information tool; the button is small.
    cmdSysInfo->setText(tr("&System Info..."));
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutBox::cmdSysInfo_Click);

    cmdOK->setFocus();
}

void AboutBox::Form_Load()
{
    lblVersion->setText(VersionCaption(CurrentVersion()));
}

void AboutBox::reject()
{
    cmdOK->click();
}

void AboutBox::cmdOK_Click()
{
    done(QDialog::Accepted);
}

void AboutBox::cmdSysInfo_Click()
{
    StartSysInfo(this, m_services);
}

// Every step runs even when the one before it failed; the mail program shows
// whatever needs showing, we show nothing.
void AboutBox::Label2_Click()
{
    MailSession &MAPISession1 = m_services.mailSession;
    MailMessages &MAPIMessages1 = m_services.mailMessages;
    MAPISession1.signOn();
    MAPIMessages1.setSessionId(MAPISession1.sessionId());
    MAPIMessages1.compose();
    MAPIMessages1.setRecipientAddress(Label2->text());
    MAPIMessages1.setRecipientDisplayName(Label2->text());
    MAPIMessages1.setAction(MailActionSend);
    MAPISession1.signOff();
}

} // namespace Marbellan
