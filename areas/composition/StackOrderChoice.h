#pragma once

#include "scene/StackedBands.h"

#include <QList>
#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QTreeWidget;

// The part of "Abrir escena" for a file of several bands: how many it holds,
// the orders proposed for a count that is a sensor's set ("Supuesto: …") or
// "Ninguno", and what each band of the file is under the order chosen.
class StackOrderChoice : public QWidget
{
    Q_OBJECT

public:
    explicit StackOrderChoice(QWidget *parent = nullptr);
    ~StackOrderChoice() override;

    // A file of `bands` bands; the likeliest order is chosen where `propose`,
    // else "Ninguno". The same file and count again changes nothing.
    void showFile(const QString &path, int bands, bool propose);
    // No file of several bands any more: hidden.
    void forget();
    // "Ninguno" without telling: the rows are the teacher's again.
    void leaveOrder();

    const QString &path() const { return m_path; }
    int size() const { return m_size; }
    // The order chosen, if one is.
    std::optional<StackOrder> chosen() const;

signals:
    // The teacher (or showFile) chose another entry.
    void orderChanged();

private:
    void listBands();

    QLabel *m_count = nullptr;
    QWidget *m_orderLine = nullptr;
    QComboBox *m_orders = nullptr;
    QLabel *m_noOrder = nullptr;
    QTreeWidget *m_bands = nullptr;
    QString m_path;
    int m_size = 0;
    QList<StackOrder> m_proposed;
};
