// What a modal window or box was answered with; the buttons that answer, the windows and the boxes share it.
#pragma once

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };
