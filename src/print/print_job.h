#pragma once

#include <QString>

class QPagedPaintDevice;
class QWidget;

// A printer with its settings, made by the print module (vantrel_print), which alone links Qt's print support: the
// program loads it on the first Print..., so that a start does not load that library and what it needs.
class PrintJob
{
public:
    PrintJob() = default;
    virtual ~PrintJob() = default;
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The document's name, from which the print dialog makes its "Print to File" name.
    virtual QString doc_name() const = 0;
    // The file the job prints to; empty for a printer.
    virtual QString output_file() const = 0;
    // The printer's name; empty for a file.
    virtual QString printer_name() const = 0;
    // The print dialog, modal over `parent`, that chooses the printer and its settings. False cancels.
    virtual bool ask(QWidget* parent) = 0;
    // Prints to the PDF file `path` instead of a printer, as the dialog's "Print to File" does.
    virtual void print_to_file(const QString& path) = 0;
    // What to draw on once the printer is chosen.
    virtual QPagedPaintDevice& device() = 0;
};

// The module's entry point: a job for the document `doc_name` at the printer's high resolution. With no printer
// installed, `file_if_no_printer` is where the job prints, and the file the print dialog offers.
using MakePrintJob = PrintJob* (*)(const QString& doc_name, const QString& file_if_no_printer);
inline constexpr const char* MAKE_PRINT_JOB = "vantrel_make_print_job";
