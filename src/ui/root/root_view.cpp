#include "ui/root/root_view.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include "domain/interface_language.h"
#include "domain/language_direction.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "store/store_provider.h"
#include "ui/components/app_router.h"
#include "ui/components/save_error_notice.h"
#include "ui/settings/language_welcome.h"
#include "ui/root/root_model.h"
#include "ui/root/storage_warning.h"
#include "ui/root/store_failed_screen.h"
#include "ui/root/tab_host.h"

namespace quelto {
namespace {

QString text(const char* source) { return QString::fromStdString(localized(source)); }

}  // namespace

RootView::RootView(DataServices& services, StoreProvider& stores, ModelContext& context, RootHooks hooks,
                   QWidget* parent)
    : QWidget(parent), services_(services) {
  setObjectName(QStringLiteral("rootView"));
  setMinimumSize(StoreFailedScreen::kMinimumWidth, StoreFailedScreen::kMinimumHeight);
  setLocale(QLocale(QString::fromStdString(appLocale())));
  setLayoutDirection(isRightToLeftLanguage(interfaceLanguage()) ? Qt::RightToLeft : Qt::LeftToRight);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  const bool demoMode = services.settings().get(kDemoMode);
  if (const auto failure = RootModel::storeFailure(stores, context, demoMode)) {
    column->addWidget(new StoreFailedScreen(QString::fromStdString(*failure), this));
    return;
  }
  model_ = std::make_unique<RootModel>(services, stores, context, hooks);
  buildApplication(stores, demoMode);
}

RootView::~RootView() {
  // The sheets, the alert and the tabs call into the model: they go first.
  settingsWatch_.reset();
  missingGoalWatch_.reset();
  languageChosenWatch_.reset();
  delete settingsSheet_.data();
  delete missingGoalAlert_.data();
  delete languageChooser_.data();
  delete tabs_;
}

AppRouter* RootView::router() const { return model_ ? &model_->router() : nullptr; }

void RootView::buildApplication(StoreProvider& stores, bool demo) {
  auto* column = static_cast<QVBoxLayout*>(layout());
  column->addWidget(new StorageWarning(stores, demo, this));
  tabs_ = new TabHost(model_->router(), services_.settings(), this);
  column->addWidget(tabs_, 1);
  new SaveErrorNotice(this, services_.notifications());

  AppRouter& router = model_->router();
  settingsWatch_ = router.observe(AppRouter::Field::showSettings, [this] { syncSettingsSheet(); });
  missingGoalWatch_ = router.observe(AppRouter::Field::missingGoalNotice, [this] { syncMissingGoalAlert(); });
  languageChosenWatch_ = services_.settings().observe(RootModel::kLanguageChosen.name, [this] {
    if (languageChooser_ && !model_->needsLanguageChoice()) languageChooser_->deleteLater();
  });
}

void RootView::openLink(const QString& url) {
  if (model_) model_->handleOpenURL(url.toStdString());
}

void RootView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (appeared_ || !model_) return;
  appeared_ = true;
  model_->appearWork();
  if (model_->needsLanguageChoice()) QTimer::singleShot(0, this, &RootView::presentLanguageChooser);
}

void RootView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && model_ && appeared_) {
    model_->scenePhaseChanged(isActiveWindow());
  }
}

void RootView::presentLanguageChooser() {
  if (languageChooser_ || !model_ || !model_->needsLanguageChoice()) return;
  languageChooser_ = new LanguageWelcome(this);
  languageChooser_->setAttribute(Qt::WA_DeleteOnClose);
  connect(languageChooser_, &LanguageWelcome::chosen, this, [this](const QString& code) {
    // Choosing may turn demo mode on, which rebuilds the window content
    // after this handler returns.
    model_->chooseFirstLanguage(code.toStdString());
  });
  languageChooser_->open();
}

void RootView::syncSettingsSheet() {
  const bool shown = model_->router().showSettings();
  if (shown && !settingsSheet_) {
    settingsSheet_ = new QDialog(this);
    settingsSheet_->setObjectName(QStringLiteral("settingsSheet"));
    settingsSheet_->setWindowTitle(text("Настройки"));
    settingsSheet_->setAttribute(Qt::WA_DeleteOnClose);
    settingsSheet_->resize(640, 600);
    auto* column = new QVBoxLayout(settingsSheet_);
    auto* title = new QLabel(text("Настройки"), settingsSheet_);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    new SaveErrorNotice(settingsSheet_, services_.notifications());
    connect(settingsSheet_, &QDialog::finished, this, [this] {
      settingsSheet_ = nullptr;
      model_->router().setShowSettings(false);
      // May switch demo mode, which rebuilds the window content after this returns.
      model_->applyPendingDemoMode();
    });
    settingsSheet_->open();
  } else if (!shown && settingsSheet_) {
    settingsSheet_->close();
  }
}

void RootView::syncMissingGoalAlert() {
  const bool shown = model_->router().missingGoalNotice();
  if (shown && !missingGoalAlert_) {
    missingGoalAlert_ = new QMessageBox(QMessageBox::Information, text("Цель не найдена"),
                                        text("Возможно, цель удалена. Выберите другую цель в настройках виджета."),
                                        QMessageBox::NoButton, this);
    missingGoalAlert_->addButton(text("Понятно"), QMessageBox::RejectRole);
    missingGoalAlert_->setAttribute(Qt::WA_DeleteOnClose);
    connect(missingGoalAlert_, &QMessageBox::finished, this, [this] {
      missingGoalAlert_ = nullptr;
      model_->router().setMissingGoalNotice(false);
    });
    missingGoalAlert_->open();
  } else if (!shown && missingGoalAlert_) {
    missingGoalAlert_->close();
  }
}

}  // namespace quelto
