#pragma once

#include <QString>

class QDialog;
class QWidget;

// The steps of a scripted road that a user does by hand (typing, the wheel,
// choosing from a list, pressing a card's button), the answers given to the
// dialogs they raise, and what the window shows after each step.
//
// A widget is named by a path of object names from the window, "/" between
// them; "#N" is the card in row N of the device list. So
// "m_topTabBar/m_btnOFF" is the page switch's right half and
// "#2/m_btnDelete" the delete button of the third card.
namespace UserInput {

// Runs one of these steps; false for a verb it does not know.
//   type:PATH=TEXT       focus, select all, type TEXT (a backspace if empty), Return
//   wheel:PATH=N         focus, then N notches of the wheel (negative: down)
//   wheelaway:PATH=N     the same with the focus elsewhere; prints "unchanged"
//                        or "changed" as the plan model took it
//   pick:PATH=I          choose item I of a list box as its pop-up does
//   tap:PATH             click a button
//   answer:A,B,...       how the dialogs of the next step are answered, in
//                        order: an exit code (0 Cancel/No, 1 Save/Yes/OK, 2 the third answer)
//   file:PATH            what the file dialogs of the next step answer
//                        (nothing: they are cancelled)
bool run(QWidget *window, const QString &verb, const QString &argument);

// Ends a modal dialog with the next answer the script gave; false when it
// gave none left.
bool answer(QDialog *dialog);

// What a file dialog answers: the script's file for this step, else the
// given fallback.
QString fileAnswer(const QString &fallback);

// After each step of the script: forgets the step's answers and, with
// ORVANE_PROBE_FIGURES set, prints "figures N {json}" (what the window shows
// and the plan model's state) and, for every plan file under the folder
// ORVANE_PROBE_FIGURES names that the step wrote, "saved N COPY" with a
// copy of it as written.
void stepDone(QWidget *window, int step);

} // namespace UserInput
