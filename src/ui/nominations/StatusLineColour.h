#pragma once

class QString;
class QWidget;

namespace orv::ui {

// The background of the nomination screens' status lines. In colour mode the screens mark their
// status line sky blue or in the system's tool-tip colour; without it the line is white.
enum class StatusLineColour { White, SkyBlue, ToolTip };

void paintStatusLine(QWidget* line, StatusLineColour colour);

// The colour a screen gives its status line: `coloured` in colour mode ("J"), white otherwise.
StatusLineColour statusLineColour(const QString& farbModus, StatusLineColour coloured);

} // namespace orv::ui
