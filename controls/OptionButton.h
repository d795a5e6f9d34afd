#pragma once

#include <QRadioButton>

// An option button grouped with the other option buttons of its container.
// Unlike a plain QRadioButton, setting Value to false really clears it even
// when it is the selected member of its group, and a click anywhere in its
// rectangle chooses it, not only on the indicator and the text.
class OptionButton : public QRadioButton
{
    Q_OBJECT
    Q_PROPERTY(bool value READ value WRITE setValue)

public:
    explicit OptionButton(QWidget *parent = nullptr);

    bool value() const { return isChecked(); }
    void setValue(bool selected);
};
