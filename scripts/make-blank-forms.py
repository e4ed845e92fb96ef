#!/usr/bin/env python3
"""Writes fillable blank PDF forms from a plain-text description.

Usage: make-blank-forms.py SOURCE OUTDIR

The description holds one form after another. Each line is a keyword and its text:

  form 052561            starts the form written to OUTDIR/052561.pdf
  number Formblatt 3 - A 61 / reference Anlage 9 LWO ...   right-hand head lines
  title  ...             the form's title, large and bold
  note   ...             a small line below the title
  section ...            a heading
  field NAME Label       a labelled single-line text field named NAME
  box   NAME Label       the same, as a field of three lines
  blank Label            a line to fill in by hand, without a field
  text  ...              a paragraph
  sign  Left | Right     two signature lines with their captions (an empty caption: no line)
  page                   starts a new page

Lines starting with '#' and empty lines are skipped. Only the standard library is used, so the
build needs nothing but Python.
"""

import sys
from pathlib import Path

PAGE_W, PAGE_H = 595, 842
LEFT, RIGHT, TOP, BOTTOM = 50, 545, 800, 60
LABEL_W = 170

# Advance widths of Helvetica (per 1000 units) for the printable ASCII range; everything else is
# taken as 556, which is near enough for breaking lines.
_HELV = [278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556,
         556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722,
         722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722,
         667, 944, 667, 667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278, 556,
         556, 222, 222, 500, 222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,
         500, 334, 260, 334, 584]


def width(text, size, bold=False):
    units = sum(_HELV[ord(c) - 32] if 32 <= ord(c) < 127 else 556 for c in text)
    return units * size / 1000 * (1.05 if bold else 1.0)


def wrap(text, size, limit, bold=False):
    lines, line = [], ''
    for word in text.split():
        candidate = (line + ' ' + word).strip()
        if line and width(candidate, size, bold) > limit:
            lines.append(line)
            line = word
        else:
            line = candidate
    return lines + ([line] if line else [])


def pdf_string(text):
    raw = text.encode('cp1252')
    return b'(' + raw.replace(b'\\', b'\\\\').replace(b'(', b'\\(').replace(b')', b'\\)') + b')'


class Page:
    def __init__(self):
        self.ops = []
        self.fields = []  # (name, rect, multiline)
        self.y = TOP

    def show(self, text, x, y, size, bold=False):
        font = b'/F2' if bold else b'/F1'
        self.ops.append(b'BT %s %d Tf %.1f %.1f Td %s Tj ET' % (font, size, x, y, pdf_string(text)))

    def line(self, x1, y1, x2, y2):
        self.ops.append(b'%.1f %.1f m %.1f %.1f l S' % (x1, y1, x2, y2))

    def rect(self, x, y, w, h):
        self.ops.append(b'%.1f %.1f %.1f %.1f re S' % (x, y, w, h))


class Form:
    def __init__(self, name):
        self.name = name
        self.pages = [Page()]
        self.head = []
        self.names = set()
        self.head_done = False

    @property
    def page(self):
        return self.pages[-1]

    def need(self, height):
        if self.page.y - height < BOTTOM:
            self.pages.append(Page())

    def paragraph(self, text, size, bold=False, gap=3, indent=0):
        for line in wrap(text, size, RIGHT - LEFT - indent, bold):
            self.need(size + 3)
            self.page.y -= size + 3
            self.page.show(line, LEFT + indent, self.page.y, size, bold)
        self.page.y -= gap

    def field(self, name, label, lines=1):
        if name in self.names:
            raise SystemExit('%s: field %s twice' % (self.name, name))
        self.names.add(name)
        height = 16 + 12 * (lines - 1)
        self.need(height + 6)
        page = self.page
        top = page.y - 3
        label_lines = wrap(label, 8, LABEL_W - 6)
        for i, text in enumerate(label_lines):
            page.show(text, LEFT, top - 11 - 9 * i, 8)
        rect = (LEFT + LABEL_W, top - height, RIGHT, top)
        page.fields.append((name, rect, lines > 1))
        page.y = top - max(height, 9 * len(label_lines) + 4) - 3

    def blank(self, label):
        self.need(22)
        page = self.page
        page.y -= 19
        page.show(label, LEFT, page.y + 2, 8)
        page.line(LEFT + LABEL_W, page.y, RIGHT, page.y)
        page.y -= 3

    def sign(self, left, right):
        self.need(48)
        page = self.page
        page.y -= 34
        half = (RIGHT - LEFT - 30) / 2
        for x, caption in ((LEFT, left), (LEFT + half + 30, right)):
            if not caption:
                continue
            page.line(x, page.y, x + half, page.y)
            for i, text in enumerate(wrap(caption, 7, half)):
                page.show(text, x, page.y - 9 - 8 * i, 7)
        page.y -= 26

    def finish_head(self):
        # The form number and its legal reference stand at the top right of the first page.
        self.head_done = True
        first = self.pages[0]
        for i, (text, bold) in enumerate(self.head):
            first.show(text, RIGHT - width(text, 9, bold), TOP + 10 - 11 * i, 9, bold)
        first.y = min(first.y, TOP + 10 - 11 * len(self.head) - 6)


def parse(source):
    forms, form = [], None
    for number, raw in enumerate(source.read_text(encoding='utf-8').splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        key, _, rest = line.partition(' ')
        rest = rest.strip()
        if key == 'form':
            form = Form(rest)
            forms.append(form)
            continue
        if form is None:
            raise SystemExit('%s:%d: "%s" before the first form' % (source, number, key))
        if key in ('number', 'reference'):
            form.head.append((rest, key == 'number'))
            continue
        if form.head and not form.head_done:
            form.finish_head()
        if key == 'title':
            form.paragraph(rest, 13, bold=True, gap=4)
        elif key == 'note':
            form.paragraph(rest, 8, gap=6)
        elif key == 'section':
            form.need(50)  # a heading keeps its first line with it
            form.page.y -= 6
            form.paragraph(rest, 10, bold=True, gap=2)
        elif key in ('field', 'box'):
            name, _, label = rest.partition(' ')
            form.field(name, label.strip(), 3 if key == 'box' else 1)
        elif key == 'blank':
            form.blank(rest)
        elif key == 'text':
            form.paragraph(rest, 9, gap=4)
        elif key == 'sign':
            left, _, right = rest.partition('|')
            form.sign(left.strip(), right.strip())
        elif key == 'page':
            form.pages.append(Page())
        else:
            raise SystemExit('%s:%d: unknown keyword "%s"' % (source, number, key))
    return forms


def write_pdf(form, path):
    objects = []  # bodies, object n is objects[n - 1]

    def add(body):
        objects.append(body)
        return len(objects)

    catalog = add(None)
    pages = add(None)
    acroform = add(None)
    helv = add(b'<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>')
    bold = add(b'<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>')
    page_refs, field_refs = [], []
    for page in form.pages:
        page_no = add(None)
        page_refs.append(page_no)
        stream = b'0.4 G 0.5 w\n' + b'\n'.join(page.ops)
        content = add(b'<< /Length %d >>\nstream\n%s\nendstream' % (len(stream), stream))
        annots = []
        for name, (x1, y1, x2, y2), multiline in page.fields:
            flags = b' /Ff 4096' if multiline else b''
            ref = add(b'<< /Type /Annot /Subtype /Widget /FT /Tx /F 4 /P %d 0 R /T %s /TU %s%s '
                      b'/Rect [%.1f %.1f %.1f %.1f] /DA (/Helv 9 Tf 0 g) /MK << /BC [0.4 0.4 0.4] >> '
                      b'/Border [0 0 1] >>' % (page_no, pdf_string(name), pdf_string(name), flags,
                                               x1, y1, x2, y2))
            annots.append(ref)
            field_refs.append(ref)
        refs = b' '.join(b'%d 0 R' % r for r in annots)
        objects[page_no - 1] = (b'<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %d %d] /Contents %d 0 R '
                                b'/Resources << /Font << /F1 %d 0 R /F2 %d 0 R >> >> /Annots [%s] >>'
                                % (pages, PAGE_W, PAGE_H, content, helv, bold, refs))
    objects[catalog - 1] = b'<< /Type /Catalog /Pages %d 0 R /AcroForm %d 0 R >>' % (pages, acroform)
    objects[pages - 1] = b'<< /Type /Pages /Kids [%s] /Count %d >>' % (
        b' '.join(b'%d 0 R' % r for r in page_refs), len(page_refs))
    objects[acroform - 1] = b'<< /Fields [%s] /DR << /Font << /Helv %d 0 R >> >> /DA (/Helv 0 Tf 0 g) >>' % (
        b' '.join(b'%d 0 R' % r for r in field_refs), helv)

    out = bytearray(b'%PDF-1.7\n%\xe2\xe3\xcf\xd3\n')
    offsets = []
    for n, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b'%d 0 obj\n%s\nendobj\n' % (n, body)
    xref = len(out)
    out += b'xref\n0 %d\n0000000000 65535 f \n' % (len(objects) + 1)
    for offset in offsets:
        out += b'%010d 00000 n \n' % offset
    out += b'trailer\n<< /Size %d /Root %d 0 R >>\nstartxref\n%d\n%%%%EOF\n' % (len(objects) + 1, catalog, xref)
    path.write_bytes(bytes(out))


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    source, outdir = Path(sys.argv[1]), Path(sys.argv[2])
    outdir.mkdir(parents=True, exist_ok=True)
    for form in parse(source):
        write_pdf(form, outdir / (form.name + '.pdf'))


if __name__ == '__main__':
    main()
