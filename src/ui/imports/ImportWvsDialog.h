#pragma once

#include "core/imports/AuthorityImport.h"
#include "ui/common/AppContext.h"

#include <QDialog>

class QLabel;
class QListView;
class QPushButton;
class QWidget;

namespace orv::ui {

class RowModel;
class StatusLine;

// F_IMPORT_WVS: reads the election authority's master data into the staging tables, then takes
// chosen election types with their areas over into an organisation. The screen has two phases:
// the import button, then the take-over lists; it does not go back to the first.
class ImportWvsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ImportWvsDialog(AppContext& ctx, QWidget* parent = nullptr);

    // However the screen closes, the program stands again on the organisation and election
    // type it was opened on.
    void done(int result) override;

private:
    void importFile();
    // Stages the file with a progress bar that appears when it takes longer than a second; false
    // when the file was refused or the user cancelled.
    bool stage(const QString& path);
    void returnToOpening();
    void showTakeOver();
    void listTypes();
    void takeOver();
    void enableTakeOver();

    AppContext& m_ctx;
    core::AuthorityImport m_import;
    QWidget* m_importPart;
    QWidget* m_takeOverPart;
    QListView* m_importable;
    QListView* m_organisations;
    QListView* m_types;
    RowModel* m_importableModel;
    RowModel* m_organisationModel;
    RowModel* m_typeModel;
    QPushButton* m_takeOver;
    StatusLine* m_status;
    QVariant m_openedOnOrganisation;
    QVariant m_openedOnType;
};

} // namespace orv::ui
