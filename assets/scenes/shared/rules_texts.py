"""The texts of the rules popup, by the titles of its tabs and in their order.

An indented line continues the line above it; the popup wraps the text to its own width.
"""

import re

TERMS = """
Khi đăng nhập Tamberin, bạn đồng ý với các điều khoản dưới đây.

NGƯỜI CHƠI
• Trò chơi chỉ dành cho người từ đủ 18 tuổi, với mục đích giải trí.
• Hãy chơi có chừng mực và nghỉ ngơi đều đặn để giữ sức khỏe.

TÀI KHOẢN
• Bạn tự giữ bí mật mật khẩu và chịu trách nhiệm về mọi hoạt động trên tài khoản của mình.
• Nhân viên hỗ trợ không bao giờ hỏi mật khẩu của bạn.
• Tên hiển thị và ảnh đại diện không được phản cảm hay mạo danh người khác.

XU
• Xu là đơn vị tính điểm trong trò chơi. Không mua bán Xu hay tài khoản với người chơi khác.
• Kết quả mỗi ván và số Xu thắng thua được tính theo ghi nhận của máy chủ.

NHỮNG ĐIỀU BỊ CẤM
• Thông đồng, dùng nhiều tài khoản trong một bàn hoặc cố ý thua để chuyển Xu.
• Dùng phần mềm can thiệp hoặc lợi dụng lỗi của trò chơi.
• Xúc phạm, lừa đảo hay quảng cáo khi trò chuyện.
Tài khoản vi phạm có thể bị khóa tạm thời hoặc vĩnh viễn.

LIÊN HỆ
Khi cần giúp đỡ hay khiếu nại, hãy bấm Hỗ trợ ở sảnh để gọi tổng đài hoặc mở fanpage.
"""

HELP = """
BẮT ĐẦU
• Đăng nhập bằng tài khoản hoặc Facebook. Chưa có tài khoản, bạn hãy đăng ký, hoặc bấm Chơi ngay để được tạo
  tài khoản tự động.

VÀO BÀN
• Chọn một trò chơi ở sảnh, rồi chọn bàn có mức cược vừa với số Xu của bạn, hoặc bấm Chơi ngay để được xếp bàn.
• Nếu bàn đang chơi dở, bạn ngồi xem và tham gia từ ván sau.

TRONG VÁN
• Vòng sáng quanh ảnh đại diện cho biết đang đến lượt ai và còn bao nhiêu thời gian.
• Chạm vào lá bài để chọn, chạm lần nữa để bỏ chọn.
• Nút trò chuyện ở góc trên bên phải gửi nhanh một câu cho cả bàn.
• Bấm nút quay lại để rời bàn. Nếu ván chưa xong, bạn được đăng ký thoát khi hết ván.

XU VÀ CẤP ĐỘ
• Bạn có thể nhận thêm Xu từ vòng quay miễn phí mỗi ngày, hoặc nạp Xu.
• Chơi bài giúp bạn tích lũy kinh nghiệm để lên cấp và nhận danh hiệu mới.

MẤT KẾT NỐI
• Kiểm tra mạng rồi bấm Thử lại, trò chơi sẽ tự đăng nhập lại cho bạn.
"""

TIEN_LEN = """
Tiến Lên Miền Nam có 2 đến 4 người chơi, mỗi người 13 lá. Ai đánh hết bài trước thì thắng.

THỨ TỰ BÀI
• Từ nhỏ đến lớn: 3, 4, 5, 6, 7, 8, 9, 10, J, Q, K, A, 2 (heo).
• Cùng số thì so chất, từ nhỏ đến lớn: bích, tép, rô, cơ.

CÁC BỘ
• Rác: một lá lẻ.
• Đôi, sám, tứ quý: hai, ba, bốn lá cùng số.
• Sảnh: từ ba lá liên tiếp trở lên, không có heo.
• Đôi thông: từ ba đôi liên tiếp trở lên, không có heo.

CÁCH CHƠI
• Người mở vòng đánh một bộ bất kỳ. Người sau chặn bằng bộ cùng loại, cùng số lá và có lá lớn nhất cao hơn,
  hoặc bỏ lượt.
• Khi mọi người khác đã bỏ lượt, người đánh sau cùng mở vòng mới.

CHẶT
• Ba đôi thông chặt được một heo.
• Tứ quý chặt được một heo, đôi heo và ba đôi thông.
• Bốn đôi thông chặt được một heo, đôi heo, ba đôi thông và tứ quý.
• Người bị chặt trả Xu cho người chặt khi hết vòng.

TỚI TRẮNG
Người được chia một bộ bài đặc biệt, như sảnh rồng hay tứ quý heo, thắng ngay mà không cần đánh.
"""

PHOM = """
Phỏm có 2 đến 4 người chơi. Người đi đầu nhận 10 lá, những người khác 9 lá, phần còn lại làm nọc. Hãy ghép bài
  thành phỏm để số điểm còn lại thấp nhất.

PHỎM VÀ ĐIỂM
• Phỏm là từ ba lá cùng số, hoặc từ ba lá liên tiếp cùng chất.
• Lá không nằm trong phỏm bị tính điểm: A là 1, J là 11, Q là 12, K là 13, các lá khác theo số.

MỖI LƯỢT
• Ăn lá người trước vừa đánh nếu nó tạo thành phỏm, hoặc bốc một lá từ nọc. Sau đó đánh ra một lá.
• Lá đã ăn phải nằm trong một phỏm được hạ. Bạn không được đánh đi lá làm hỏng phỏm đó.
• Người bị ăn bài trả Xu cho người ăn.

HẠ VÀ GỬI
• Sau khi đánh lá thứ tư, bạn hạ các phỏm của mình, rồi gửi những lá ghép được vào phỏm người khác đã hạ.

KẾT QUẢ
• Người ít điểm nhất về nhất, tiếp theo là nhì, ba và bét.
• Móm: hết ván mà không hạ được phỏm nào.
• Ù: ghép được hết bài thành phỏm và thắng ngay cả bàn.
"""

SAM = """
Sâm (Xâm lốc) có 2 đến 5 người chơi, mỗi người 10 lá. Ai đánh hết bài trước thì thắng.

THỨ TỰ BÀI
• Từ nhỏ đến lớn: 3, 4, 5, 6, 7, 8, 9, 10, J, Q, K, A, 2.
• Không so chất: hai lá cùng số không chặn được nhau.

CÁC BỘ
• Rác, đôi, sám, tứ quý và hai tứ quý.
• Sảnh: từ ba lá liên tiếp trở lên. Sảnh bắt đầu bằng A-2-3 nhỏ nhất, rồi đến sảnh bắt đầu bằng 2-3-4. Sảnh lớn
  nhất kết thúc ở A; K-A-2 không phải là sảnh.

CÁCH CHƠI
• Chặn bằng bộ cùng loại, cùng số lá và lớn hơn, hoặc bỏ lượt.
• Khi mọi người khác đã bỏ lượt, người đánh sau cùng mở vòng mới.

CHẶT
• Tứ quý chặt được một lá 2.
• Hai tứ quý chặt được đôi 2.
• Tứ quý 2 chặt được một lá A.

BÁO SÂM
• Sau khi chia bài, bạn có ít giây để báo Sâm. Người báo Sâm được đánh trước.
• Đánh hết bài mà không ai chặn được thì thắng Sâm. Bị chặn dù chỉ một lần thì phải đền.
"""

XI_TO = """
Xì Tố có 2 đến 5 người chơi, mỗi người nhận tối đa 5 lá. Người có bài mạnh nhất, hoặc người duy nhất chưa úp
  bỏ, thắng số Xu trên bàn.

DIỄN BIẾN
• Mỗi người nhận hai lá và chọn một lá để lật cho cả bàn xem.
• Sau mỗi vòng cược, những người còn chơi nhận thêm một lá.
• Lá thứ năm được nặn trước khi cả bàn lật bài so hơn thua.

ĐẾN LƯỢT BẠN
• Theo: bỏ thêm Xu cho bằng mức cược hiện tại.
• Tố: nâng mức cược. Những người khác phải theo hoặc úp bỏ.
• Úp bỏ: dừng ván này và mất số Xu đã cược.

CÁC BỘ, TỪ MẠNH ĐẾN YẾU
• Thùng Phá Sảnh: năm lá liên tiếp cùng chất.
• Tứ Quý: bốn lá cùng số.
• Cù Lũ: một bộ ba và một đôi.
• Thùng: năm lá cùng chất.
• Sảnh: năm lá liên tiếp.
• Sám Cô: ba lá cùng số.
• Thú: hai đôi.
• Đôi: hai lá cùng số.
• Mậu Thầu: không có bộ nào, so lá lớn nhất.
"""

XOC_DIA = """
Xóc Đĩa có tối đa 9 người chơi. Bốn đồng xu, mỗi đồng một mặt đỏ và một mặt xanh, được xóc trong bát. Bạn đoán
  kết quả và đặt cược với nhà cái.

SÁU CỬA CƯỢC
• Chẵn: có 0, 2 hoặc 4 mặt đỏ.
• Lẻ: có 1 hoặc 3 mặt đỏ.
• Ba đỏ: ba mặt đỏ, một mặt xanh.
• Ba xanh: ba mặt xanh, một mặt đỏ.
• Bốn đỏ: cả bốn mặt đều đỏ.
• Bốn xanh: cả bốn mặt đều xanh.
Cửa càng khó về thì thưởng càng cao.

ĐẶT CƯỢC
• Chọn một mức phỉnh rồi chạm vào cửa muốn đặt. Bạn có thể đặt nhiều cửa, gấp đôi hoặc hủy cược khi còn giờ.
• Hết giờ, bát được mở. Nhà cái thu các cửa thua và trả các cửa thắng.
• Đã đặt cược thì phải chờ hết ván mới được rời bàn.

LÀM CÁI
• Người có đủ Xu có thể xin làm cái. Bàn chỉ nhận cược trong mức nhà cái trả được.
• Trước khi mở bát, nhà cái có thể bán cửa Chẵn hoặc cửa Lẻ.
• Nhà cái không được rời bàn giữa ván.
"""

BA_CAY = """
Ba Cây có 2 đến 6 người chơi, mỗi người 3 lá. Từng người so điểm với nhà cái, gọi là Chương.

TÍNH ĐIỂM
• A là 1 điểm, các lá khác tính theo số.
• Cộng ba lá rồi lấy hàng đơn vị. Tổng tròn chục được 10 điểm, là điểm cao nhất.
• Ví dụ: 4, 7, 8 được 9 điểm; 5, 6, 9 được 10 điểm.

DIỄN BIẾN
• Đầu ván, mỗi người rút một lá để chọn Chương.
• Những người còn lại đặt cược, nhận ba lá rồi lật bài.
• Bài cao hơn Chương thì thắng tiền cược, thấp hơn thì thua.

CƯỢC THÊM
• Ké cửa: góp Xu vào cửa của một người khác, cùng thắng hoặc cùng thua với người đó trước Chương.
• Cược biên: so bài riêng với một người khác. Cả hai phải có đủ Xu cho khoản cược.
"""

LIENG = """
Liêng có 2 đến 5 người chơi, mỗi người 3 lá. Người có bài mạnh nhất, hoặc người duy nhất chưa bỏ bài, thắng số
  Xu trên bàn.

CÁC BỘ, TỪ MẠNH ĐẾN YẾU
• Sáp: ba lá cùng số.
• Liêng: ba lá liên tiếp, từ A-2-3 đến Q-K-A. K-A-2 không phải là Liêng.
• Ảnh: cả ba lá đều là J, Q hoặc K.
• Điểm: cộng ba lá rồi lấy hàng đơn vị, cao nhất là 9. A là 1 điểm; 10, J, Q, K là 0 điểm.

DIỄN BIẾN
• Sau khi chia, hãy kéo từng lá để nặn bài. Hết giờ, bài của bạn tự mở.
• Cược xong, những người còn chơi lật bài so hơn thua.
• Nếu hòa, số Xu trên bàn được giữ lại để chơi tiếp. Người đã bị loại có thể Mua bài để vào lại.

ĐẾN LƯỢT BẠN
• Xem bài: không cược thêm, khi chưa ai tố.
• Theo: bỏ thêm Xu cho bằng mức cược hiện tại.
• Tố: nâng mức cược theo bội số mức cược của bàn.
• Bỏ: dừng ván này và mất số Xu đã cược.
Trong lúc chờ, bạn có thể chọn sẵn một hành động để tự thực hiện khi đến lượt.
"""

CHAN = """
Chắn có 2 đến 4 người chơi, dùng 100 quân: Chi Chi và các quân từ Nhị đến Cửu của ba hàng Vạn, Văn, Sách, mỗi
  loại bốn quân. Người có cái nhận 20 quân, những người khác 19 quân, phần còn lại làm nọc.

CHẮN VÀ CẠ
• Chắn: hai quân giống hệt nhau.
• Cạ: hai quân cùng số nhưng khác hàng.

MỖI LƯỢT
• Ăn: ghép quân dưới chiếu với một quân trên tay thành chắn hoặc cạ, rồi đánh ra một quân.
• Bốc: lật một quân từ nọc. Nếu không ăn, bấm Dưới để nhường cho người sau.
• Chíu: đang có ba quân giống hệt nhau, bạn được ăn quân thứ tư dù chưa đến lượt.

Ù
• Bạn ù khi 19 quân của mình cùng quân vừa lật ghép đủ mười đôi chắn và cạ, trong đó có ít nhất sáu chắn.
• Ù bằng quân Chi Chi phải có đúng sáu chắn.
• Hãy bấm Ù trước khi vạch thời gian của quân đó chạy hết.

XƯỚNG
• Người ù tự chọn các cước của bài mình, như Xuông, Thông, Chì, Bạch Thủ, Tôm, Lèo, Tám Đỏ hay Thập Thành.
• Số Xu thắng được tính theo các cước đã xướng, nên hãy xướng đúng và đủ.
"""

MAU_BINH = """
Mậu Binh có 2 đến 4 người chơi. Mỗi người xếp 13 lá thành ba chi, rồi so từng chi với những người khác.

XẾP BÀI
• Chi 1 và chi 2 có năm lá, chi 3 có ba lá. Kéo một lá đến chỗ lá khác để đổi chỗ, và báo xong trước khi hết giờ.
• Chi trước không được yếu hơn chi sau. Xếp sai là Binh lủng và bị xử thua.
• Lá nhỏ nhất là 2, lá lớn nhất là A.

CÁC BỘ, TỪ MẠNH ĐẾN YẾU
• Thùng phá sảnh: năm lá liên tiếp cùng chất.
• Tứ quý: bốn lá cùng số.
• Cù lũ: một bộ ba và một đôi.
• Thùng: năm lá cùng chất.
• Sảnh: năm lá liên tiếp.
• Sám cô: ba lá cùng số.
• Thú: hai đôi.
• Đôi: hai lá cùng số.
• Mậu thầu: không có bộ nào, so lá lớn nhất.

THẮNG TRẮNG
Những bài sau thắng ngay, không cần so chi:
• Sảnh rồng: 13 lá liên tiếp từ 2 đến A.
• 13 lá cùng màu, hoặc 12 lá cùng màu.
• 6 đôi.
• 3 sảnh hoặc 3 thùng: cả ba chi đều là sảnh, hoặc đều là thùng.
"""

RULES = {title: re.sub(r"\n +", " ", text.strip()) for title, text in {
    "Điều khoản": TERMS,
    "Hướng dẫn": HELP,
    "Tiến Lên": TIEN_LEN,
    "Phỏm": PHOM,
    "Xâm Lốc": SAM,
    "Xì Tố": XI_TO,
    "Xóc Đĩa": XOC_DIA,
    "Ba Cây": BA_CAY,
    "Liêng": LIENG,
    "Chắn": CHAN,
    "Mậu Binh": MAU_BINH,
}.items()}
