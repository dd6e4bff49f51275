#pragma once

#include "aboutservices.h"
#include "programfacts.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace Marbellan {

class ClickLabel;

inline constexpr char ContactAddress[] = "maker@example.org";

// "Version 1.0.12": each number in plain decimal digits.
QString VersionCaption(const ProgramVersion &version);

// frmAbout: title, version, the maker's notice and address, a legal warning, and
// the way to the system-information program.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    AboutBox(const AboutServices &services, QWidget *owner);

    // Esc and the close box press cmdOK, so every way out is the same.
    void reject() override;

private:
    void createPicture();
    void createLabels();
    void createSeparator();
    void createButtons();
    void centreOn(QWidget *owner);
    void fitTexts();
    void describe();

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Label2_Click();

    AboutServices m_services;

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblNotice = nullptr;
    ClickLabel *Label2 = nullptr;
    std::array<QWidget *, 2> Line1{};
    QLabel *lblDisclaimer = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;
};

} // namespace Marbellan
