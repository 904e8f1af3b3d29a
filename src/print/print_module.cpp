// The print module: Qt's printer and print dialog behind the program's PrintJob, in a library of its own that the
// program opens on the first Print....
#include "print/print_job.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

class QtPrintJob final : public PrintJob
{
public:
    QtPrintJob(const QString& doc_name, const QString& file_if_no_printer) : m_printer(QPrinter::HighResolution)
    {
        m_printer.setDocName(doc_name);
        // Naming the file with printers about would make it the dialog's first choice.
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            m_printer.setOutputFileName(file_if_no_printer);
    }

    QString doc_name() const override { return m_printer.docName(); }
    QString output_file() const override
    {
        return m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName() : QString();
    }
    QString printer_name() const override
    {
        return m_printer.outputFormat() == QPrinter::PdfFormat ? QString() : m_printer.printerName();
    }
    bool ask(QWidget* parent) override
    {
        QPrintDialog dialog(&m_printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    void print_to_file(const QString& path) override
    {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(path);
    }
    QPagedPaintDevice& device() override { return m_printer; }

private:
    QPrinter m_printer;
};

} // namespace

extern "C" Q_DECL_EXPORT PrintJob* vantrel_make_print_job(const QString& doc_name, const QString& file_if_no_printer)
{
    return new QtPrintJob(doc_name, file_if_no_printer);
}
